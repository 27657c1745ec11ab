#pragma once
#include "platform/core/Ref.h"
#include "platform/scene/Component.h"

namespace game {

/// Takes the y component of another object's rotation quaternion into its own,
/// keeping its own x, z and w: the rig turns with the ball's heading.
class FollowRotate : public platform::Component {
public:
    SKYPUTT_COMPONENT(FollowRotate)

    /// The object whose orientation is followed; set in the scene.
    platform::Ref<platform::SceneObject> _followObject;

    /// Every frame: (own x, followed y, own z, own w), normalised.
    void Update() override;

    static void Describe(platform::TypeBuilder<FollowRotate>& t);
};

}  // namespace game
