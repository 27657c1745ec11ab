#pragma once
#include "platform/core/Ref.h"
#include "platform/scene/Component.h"
#include "platform/sequence/Sequence.h"

namespace game {

class GolfStickAnimation;
class ShotSounds;

/// The short show between the lift of the finger and the launch: the stick
/// swings, a shot sound plays, and 0.4 s later the sequence ends.
class ShotEffector : public platform::Component {
public:
    SKYPUTT_COMPONENT(ShotEffector)

    /// Time from the release to the launch of the ball (seconds).
    static constexpr double kLaunchDelay = 0.4;

    /// Authored: the swing and the sound.
    platform::Ref<GolfStickAnimation> _stickAnimation;
    platform::Ref<ShotSounds> _sounds;

    /// Swings, plays, then waits 0.4 s; the shot control waits for its end.
    platform::Sequence PunchQueueAnimation();

    /// The scene fields of the effector.
    static void Describe(platform::TypeBuilder<ShotEffector>& t);
};

}  // namespace game
