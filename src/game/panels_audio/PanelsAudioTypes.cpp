#include "game/panels_audio/PanelsAudioTypes.h"

#include "game/panels_audio/BuySound.h"
#include "game/panels_audio/CoinsPresenter.h"
#include "game/panels_audio/EffectsControl.h"
#include "game/panels_audio/GameEndSound.h"
#include "game/panels_audio/HapticFeedback.h"
#include "game/panels_audio/LandingSound.h"
#include "game/panels_audio/LosePanel.h"
#include "game/panels_audio/MotionControl.h"
#include "game/panels_audio/MusicControl.h"
#include "game/panels_audio/SensitivityControl.h"
#include "game/panels_audio/SettingsAnimation.h"
#include "game/panels_audio/ThreeDTextAnimation.h"
#include "game/panels_audio/VibrationControl.h"
#include "platform/scene/TypeInfo.h"

namespace game {

void AddPanelsAudioTypes(std::vector<platform::TypeInfo>& types) {
    platform::AddType<BuySound>(types);
    platform::AddType<CoinsPresenter>(types);
    platform::AddType<LandingSound>(types);
    platform::AddType<WinSound>(types);
    platform::AddType<LoseSound>(types);
    platform::AddType<MusicControl>(types);
    platform::AddType<EffectsControl>(types);
    platform::AddType<VibrationControl>(types);
    platform::AddType<SensitivityControl>(types);
    platform::AddType<MotionControl>(types);
    platform::AddType<HapticFeedback>(types);
    platform::AddType<LosePanel>(types);
    platform::AddType<SettingsAnimation>(types);
    platform::AddType<ThreeDTextAnimation>(types);
}

}  // namespace game
