#pragma once
#include <optional>

#include "platform/core/Ref.h"
#include "platform/scene/Component.h"

namespace platform {
class Random;
}  // namespace platform

namespace game {

class FlagAnimation;
class ScoreSystemAnimation;

/// Keeps a platform alive on screen: it drops onto its resting height with an
/// elastic overshoot, then bobs for ever; a landing drops its flag and fades
/// its target.
class PlatformAnimation : public platform::Component {
public:
    SKYPUTT_COMPONENT(PlatformAnimation)

    /// The drop-in to `platformYPosition` and the endless bobbing about it.
    void Start() override;
    /// Begins the landing sequence: the flag falls, the target fades, and 0.3 s
    /// later the flag disappears. A platform whose flag is gone only fades.
    void PlayLandAnimation();

    static void Describe(platform::TypeBuilder<PlatformAnimation>& t);

    /// How the platform bobs: the height it bobs to and the whole seconds it
    /// rests first.
    struct Bob {
        float to = 6.0f;
        int delay = 1;
    };
    /// Draws a bob from `random` as Start would (to within 0.5 of the resting
    /// height, a rest of 1 or 2 s).
    Bob DrawBob(platform::Random& random) const;
    /// Sets the bob before Start, so Start draws none: a course of the day
    /// draws every platform's bob from its own seed.
    void SetBob(const Bob& bob) { _bob = bob; }

    /// The fade of the platform's score zone.
    platform::Ref<ScoreSystemAnimation> scoreSystemAnimator;
    /// The resting height (world y) of the platform.
    float platformYPosition = 6.0f;

private:
    platform::Sequence LandAnimation();

    platform::Ref<FlagAnimation> _flagAnimation;
    std::optional<Bob> _bob;
};

}  // namespace game
