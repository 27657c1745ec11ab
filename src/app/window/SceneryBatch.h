#pragma once
#include <functional>
#include <glm/glm.hpp>
#include <map>
#include <string>
#include <vector>

#include "app/window/GpuMesh.h"
#include "app/window/MeshFactory.h"

namespace platform {
class MeshRenderer;
}  // namespace platform

namespace app {

/// The scenery's many small meshes (islands, clouds, balloons) drawn as one:
/// each frame their shapes are moved into world space on the CPU, their
/// colours painted into the corners, and the lot goes to the GPU in one draw.
/// A software renderer pays dearly for each draw and little for a few
/// thousand corners more.
class SceneryBatch {
public:
    /// Whether a mesh of this name is drawn in the batch.
    static bool Batched(const std::string& mesh);

    /// Gathers the renderers that `inView` keeps; false when none is left.
    bool Gather(const std::vector<platform::MeshRenderer*>& renderers,
                const std::function<bool(const glm::mat4&)>& inView);
    /// Uploads what was gathered and draws it (the mesh program bound, its
    /// model and normal matrices the identity).
    void Draw();
    /// The corners gathered this frame (tests and figures).
    const MeshData& gathered() const { return _frame; }

private:
    const MeshData& Shape(const std::string& name);
    void Add(const MeshData& shape, const glm::mat4& model, const glm::vec4& color);

    std::map<std::string, MeshData> _shapes;
    MeshData _frame;
    GpuMesh _gpu;
};

}  // namespace app
