#pragma once
#include <memory>

#include "app/board/BoardAddress.h"
#include "platform/share/Board.h"

namespace platform {
class Log;
}  // namespace platform

namespace app {

/// The host's link to the board at `address`: an HTTP client on a thread of its
/// own on the desktop, the page's fetch in a browser. `log` outlives it.
std::unique_ptr<platform::BoardLink> MakeBoardLink(const BoardAddress& address, platform::Log& log);

}  // namespace app
