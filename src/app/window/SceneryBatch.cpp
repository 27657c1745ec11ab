/*
 * Merges many small meshes into one world-space mesh, so a single upload and draw serves them all.
 * Gather empties the shared frame mesh and refills it through Add, with each shape built once and
 * then cached. Draw sends whatever the last Gather left, so Gather must come first.
 */
#include "app/window/SceneryBatch.h"

#include <cmath>
#include <utility>

#include "platform/render/MeshRenderer.h"
#include "platform/scene/SceneObject.h"

namespace app {

bool SceneryBatch::Batched(const std::string& mesh) {
    return mesh == "island" || mesh == "cloud" || mesh == "balloon";
}

const MeshData& SceneryBatch::Shape(const std::string& name) {
    auto it = _shapes.find(name);
    if (it == _shapes.end()) it = _shapes.emplace(name, MeshFactory::Build(name)).first;
    return it->second;
}

bool SceneryBatch::Gather(const std::vector<platform::MeshRenderer*>& renderers,
                          const std::function<bool(const glm::mat4&)>& inView) {
    _frame.vertices.clear();
    _frame.indices.clear();
    for (const platform::MeshRenderer* r : renderers) {
        const glm::mat4 model = r->object().LocalToWorld();
        // A piece squashed flat has no usable inverse for the normals in Add, so it is skipped.
        if (std::abs(glm::determinant(glm::mat3(model))) < 1e-12f || !inView(model)) continue;
        Add(Shape(r->mesh), model, r->material.color);
    }
    return !_frame.indices.empty();
}

void SceneryBatch::Add(const MeshData& shape, const glm::mat4& model, const glm::vec4& color) {
    const glm::mat3 linear(model);
    const glm::mat3 normals = glm::transpose(glm::inverse(linear));
    // A shape's indices count from 0, so they are shifted past the corners already gathered: after
    // a shape of 24 corners, index 2 becomes 26.
    const uint32_t base = static_cast<uint32_t>(_frame.vertices.size());
    for (MeshVertex v : shape.vertices) {
        v.position = glm::vec3(model * glm::vec4(v.position, 1.0f));
        v.normal = glm::normalize(normals * v.normal);
        // A painted part keeps its paint; the rest takes the material's colour.
        if (v.paint.a < 1.0f) v.paint = glm::vec4(glm::vec3(color), 1.0f);
        _frame.vertices.push_back(v);
    }
    // A mirroring scale turns the winding round: turn it back.
    const bool mirrored = glm::determinant(linear) < 0.0f;
    // A mirrored triangle 0, 1, 2 is stored as 0, 2, 1, so the whole batch keeps one front face.
    for (size_t i = 0; i + 2 < shape.indices.size(); i += 3) {
        const uint32_t a = base + shape.indices[i];
        const uint32_t b = base + shape.indices[i + 1];
        const uint32_t c = base + shape.indices[i + 2];
        if (mirrored)
            _frame.indices.insert(_frame.indices.end(), {a, c, b});
        else
            _frame.indices.insert(_frame.indices.end(), {a, b, c});
    }
}

void SceneryBatch::Draw() {
    _gpu.Upload(_frame);
    _gpu.Draw();
}

}  // namespace app
