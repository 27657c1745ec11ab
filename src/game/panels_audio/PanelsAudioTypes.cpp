#include "game/panels_audio/PanelsAudioTypes.h"

#include "game/panels_audio/BuySound.h"
#include "game/panels_audio/CoinsPresenter.h"

namespace game {

void AddPanelsAudioTypes(std::vector<platform::TypeInfo>& types) {
    types.push_back(platform::DescribeType<BuySound>());
    types.push_back(platform::DescribeType<CoinsPresenter>());
}

}  // namespace game
