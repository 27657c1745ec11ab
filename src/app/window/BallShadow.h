#pragma once
#include <glm/glm.hpp>
#include <optional>
#include <vector>

namespace platform {
class MeshRenderer;
class Scene;
class SceneObject;
}  // namespace platform

namespace app {

/// Where the ball's soft round shadow lies: on the highest platform top below
/// the ball (a box or cylinder), larger and fainter the higher the ball flies,
/// and never past the top's edge. Pure placement; the renderer draws it.
class BallShadow {
public:
    /// The shadow's quad (a unit square in its xz plane) and its darkness 0..1.
    struct Blob {
        glm::mat4 model{1.0f};
        float strength = 0.0f;
    };

    /// The shadow for this frame, or nothing (no ball, nothing under it, too high).
    /// `solids` are the opaque renderers it may fall on.
    static std::optional<Blob> Place(platform::Scene& scene,
                                     const std::vector<platform::MeshRenderer*>& solids);
    /// The ball: the object with a rigid body, else one named "Ball".
    static platform::SceneObject* FindBall(platform::Scene& scene);

private:
    /// A top the shadow can fall on: its height and how far the point under the
    /// ball is from its edge (world units).
    struct Surface {
        float top;
        float margin;
    };
    static std::optional<Surface> SurfaceUnder(const platform::SceneObject& ball, glm::vec3 at,
                                               float radius,
                                               const std::vector<platform::MeshRenderer*>& solids);
};

}  // namespace app
