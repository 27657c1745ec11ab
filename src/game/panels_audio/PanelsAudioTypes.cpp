#include "game/panels_audio/PanelsAudioTypes.h"

namespace game {

void AddPanelsAudioTypes(std::vector<platform::TypeInfo>& types) {
    (void)types;
}

}  // namespace game
