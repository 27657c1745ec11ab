/*
 * Starts the stick swing and the sound together, then holds the sequence open; the caller awaiting
 * it launches the ball while the one-second swing is still running.
 */
#include "game/shot/ShotEffector.h"

#include "game/shot/GolfStickAnimation.h"
#include "game/shot/ShotSounds.h"
#include "platform/scene/TypeInfo.h"
#include "platform/sequence/Sequence.h"

namespace game {

void ShotEffector::Describe(platform::TypeBuilder<ShotEffector>& t) {
    t.Field("_stickAnimation", &ShotEffector::_stickAnimation)
        .Field("_sounds", &ShotEffector::_sounds);
}

platform::Sequence ShotEffector::PunchQueueAnimation() {
    _stickAnimation->Animate();
    _sounds->Play();
    co_await platform::WaitSeconds(kLaunchDelay);
}

}  // namespace game
