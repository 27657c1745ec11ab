#pragma once
#include <glm/gtc/quaternion.hpp>

#include "platform/core/Ref.h"
#include "platform/scene/Component.h"

namespace platform {
class FollowCamera;
}  // namespace platform

namespace game {

class LookAtNextPlatform;

/// Takes the y component of another object's rotation quaternion into its own,
/// keeping its own x, z and w: the rig turns with the ball's heading.
///
/// With motion reduced the camera cuts instead of sweeping round the ball: the
/// rig takes the heading the ball is turning to at once, and the camera jumps
/// to its place for it. The ball itself turns as ever.
class FollowRotate : public platform::Component {
public:
    SKYPUTT_COMPONENT(FollowRotate)

    /// The object whose orientation is followed; set in the scene.
    platform::Ref<platform::SceneObject> _followObject;
    /// Authored, may be left out: the ball's turn, whose end a calm rig takes at once.
    platform::Ref<LookAtNextPlatform> turn;
    /// Authored, may be left out: the camera that cuts to the new heading.
    platform::Ref<platform::FollowCamera> followCamera;

    /// Every frame: (own x, followed y, own z, own w), normalised.
    void Update() override;

    static void Describe(platform::TypeBuilder<FollowRotate>& t);

private:
    glm::quat _lastCut{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace game
