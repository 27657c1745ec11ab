#pragma once
#include <string_view>

namespace app::replay {

/// The game's version a run is stamped with and checked against: the project's
/// version, "+" and a hash of the simulation's sources (GameVersion.cmake says
/// which). The window and the browser build of one source say the same.
std::string_view GameVersion();

}  // namespace app::replay
