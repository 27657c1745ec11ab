#include "game/panels_audio/HapticFeedback.h"

#include "game/common/ModeEnum.h"
#include "game/course/EventQueueController.h"
#include "game/course/Platform.h"
#include "game/game_flow/GameController.h"
#include "game/panels_audio/VibrationControl.h"
#include "game/scoring/ScoreSystemTracker.h"
#include "platform/scene/TypeInfo.h"

namespace game {

void HapticFeedback::Describe(platform::TypeBuilder<HapticFeedback>& t) {
    t.Field("_queue", &HapticFeedback::_queue).Field("_controller", &HapticFeedback::_controller);
}

void HapticFeedback::Start() {
    // The handlers live and die with the scene, as the hub and the controller do.
    _queue->PlatformLandEvent.Add(this, &HapticFeedback::OnPlatformLand);
    _controller->GameEnd().WinEvent.Add(this, &HapticFeedback::OnWin);
    _controller->GameEnd().LoseEvent.Add(this, &HapticFeedback::OnLose);
}

void HapticFeedback::OnPlatformLand(Platform* landed) {
    // The score zone over the target rates the ball as it comes down, before it lands.
    const bool centre =
        landed && landed->ScoreSystemTracker && landed->ScoreSystemTracker->scores == kCentreScores;
    Buzz(centre ? kCentreLanding : kLanding);
}

void HapticFeedback::OnWin() {
    // Endless games end only by falling, and announce it as a win.
    Buzz(_controller->StoredMode() == ModeEnum::Endless ? kFall : kWin);
}

void HapticFeedback::OnLose() {
    Buzz(kFall);
}

void HapticFeedback::Buzz(const platform::HapticPulse& pulse) {
    if (VibrationControl::IsOn(store())) haptics().Pulse(pulse);
}

}  // namespace game
