#include "game/panels_audio/PanelsAudioTypes.h"

#include "game/panels_audio/BuySound.h"
#include "game/panels_audio/CoinsPresenter.h"
#include "game/panels_audio/GameEndSound.h"
#include "game/panels_audio/HapticFeedback.h"
#include "game/panels_audio/LandingSound.h"
#include "game/panels_audio/LosePanel.h"
#include "game/panels_audio/MusicControl.h"
#include "game/panels_audio/SettingsAnimation.h"
#include "game/panels_audio/ThreeDTextAnimation.h"
#include "game/panels_audio/VibrationControl.h"
#include "platform/scene/TypeInfo.h"

namespace game {

void AddPanelsAudioTypes(std::vector<platform::TypeInfo>& types) {
    types.push_back(platform::DescribeType<BuySound>());
    types.push_back(platform::DescribeType<CoinsPresenter>());
    types.push_back(platform::DescribeType<LandingSound>());
    types.push_back(platform::DescribeType<WinSound>());
    types.push_back(platform::DescribeType<LoseSound>());
    types.push_back(platform::DescribeType<MusicControl>());
    types.push_back(platform::DescribeType<VibrationControl>());
    types.push_back(platform::DescribeType<HapticFeedback>());
    types.push_back(platform::DescribeType<LosePanel>());
    types.push_back(platform::DescribeType<SettingsAnimation>());
    types.push_back(platform::DescribeType<ThreeDTextAnimation>());
}

}  // namespace game
