#include "game/scenery/PlatformAnimation.h"

#include "game/scenery/FlagAnimation.h"
#include "game/score_display/ScoreSystemAnimation.h"
#include "platform/core/Random.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Tweens.h"
#include "platform/scene/TypeInfo.h"
#include "platform/sequence/Sequence.h"

namespace game {

void PlatformAnimation::Describe(platform::TypeBuilder<PlatformAnimation>& t) {
    t.Field("_flagAnimation", &PlatformAnimation::_flagAnimation)
        .Field("scoreSystemAnimator", &PlatformAnimation::scoreSystemAnimator)
        .Field("platformYPosition", &PlatformAnimation::platformYPosition);
}

PlatformAnimation::Bob PlatformAnimation::DrawBob(platform::Random& random) const {
    Bob bob;
    bob.to = random.Range(platformYPosition - 0.5f, platformYPosition + 0.5f);
    bob.delay = random.Range(1, 3);
    return bob;
}

void PlatformAnimation::Start() {
    // A spawned platform starts at 50 and drops in from above.
    tweens().MoveY(object(), platformYPosition, 1.0f).SetEase(platform::Ease::OutElastic);
    const Bob bob = _bob ? *_bob : DrawBob(random());
    tweens()
        .MoveY(object(), bob.to, 3.0f)
        .SetLoops(-1, platform::LoopType::PingPong)
        .SetDelay(static_cast<float>(bob.delay));
}

void PlatformAnimation::PlayLandAnimation() {
    StartSequence(LandAnimation());
}

platform::Sequence PlatformAnimation::LandAnimation() {
    // A later landing finds the flag gone and shows only the fade.
    if (auto* flag = _flagAnimation.get()) flag->FallDownFlag();
    scoreSystemAnimator->PlayFadeAnimation();
    co_await platform::WaitSeconds(0.3);
    // Looks the flag up again, since it may have been removed during the wait. The fall takes 0.5
    // s, so the holder starts to shrink 0.2 s before it ends.
    if (auto* flag = _flagAnimation.get()) flag->Disappear();
}

}  // namespace game
