#include "game/shot/ShotEffector.h"

namespace game {

platform::Sequence ShotEffector::PunchQueueAnimation() {
    _stickAnimation->Animate();
    _sounds->Play();
    co_await platform::WaitSeconds(kLaunchDelay);
}

}  // namespace game
