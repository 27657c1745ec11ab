#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/Ref.h"
#include "platform/scene/Component.h"

namespace platform {

/// Moves its object like a camera operator: it trails `follow` at an offset,
/// easing toward it rather than sticking to it, and turns to keep `lookAt` in
/// the middle of the view. It runs after every Update, sequence and tween of the
/// frame, so it sees where everything ended up. All values come from the scene.
class FollowCamera : public Component {
public:
    SKYPUTT_COMPONENT(FollowCamera)

    /// The object trailed; none: the object stays where it is.
    Ref<SceneObject> follow;
    /// Where to stand relative to `follow`.
    glm::vec3 followOffset{0.0f, 5.0f, -10.0f};
    /// Both offsets are read in this object's axes (for example a rig that turns
    /// with the ball); none: in world axes.
    Ref<SceneObject> offsetFrame;
    /// The object kept in the middle of the view; none: the rotation is kept.
    Ref<SceneObject> lookAt;
    /// Added to `lookAt`'s world position: the point actually looked at.
    glm::vec3 lookOffset{0.0f};
    /// Seconds to close about two thirds of the gap to the wanted position; 0 snaps.
    float positionDamping = 0.3f;
    /// The same for the turn toward `lookAt`.
    float rotationDamping = 0.15f;

    /// Takes its place at once, so the first frame already frames the shot.
    void Start() override;
    /// Eases toward the wanted place and turn for this frame's time.
    void LateUpdate() override;
    /// Jumps to the wanted place and turn (after a teleport of the target).
    void Snap();

    /// Where the operator wants to stand now.
    glm::vec3 DesiredPosition() const;
    /// The turn that looks from `from` at the look target, world up as up; the
    /// object's own rotation when there is no target or it is right there.
    glm::quat DesiredRotation(const glm::vec3& from) const;
    /// The share of a gap closed in `dt` seconds with damping `damping`.
    static float Blend(float damping, float dt);

    /// An offset turned into world axes by `offsetFrame`.
    glm::vec3 InFrame(const glm::vec3& offset) const;

    static void Describe(TypeBuilder<FollowCamera>& t);
};

}  // namespace platform
