#include "app/replay/GameVersion.h"

#include "app/replay/GameVersionText.h"

namespace app::replay {

std::string_view GameVersion() {
    return SKYPUTT_GAME_VERSION;
}

}  // namespace app::replay
