#pragma once
#include "platform/share/Sharing.h"

namespace app {

/// The desktop's way to share: the text goes on the clipboard, for the player
/// to paste into a chat.
class SdlClipboard : public platform::ShareSink {
public:
    platform::ShareOutcome Share(const std::string& text) override;
};

}  // namespace app
