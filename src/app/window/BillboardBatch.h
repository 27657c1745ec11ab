#pragma once
#include <functional>
#include <glm/glm.hpp>
#include <vector>

#include "app/window/GlApi.h"
#include "app/window/VertexStream.h"

namespace app {

/// Camera-facing quads gathered over a frame and drawn in few calls, one for
/// each run of quads of the same look: trajectory dots, particles and world text. Corners are
/// offsets along the camera's right and up, in world units, so every quad faces the viewer.
class BillboardBatch {
public:
    enum class Look { Dot = 0, Particle = 1, Text = 2 };

    BillboardBatch() = default;
    BillboardBatch(const BillboardBatch&) = delete;
    BillboardBatch& operator=(const BillboardBatch&) = delete;

    void Clear() {
        _vertices.clear();
        _runs.clear();
    }
    bool empty() const { return _vertices.empty(); }
    void Add(const glm::vec3& center, glm::vec2 cornerMin, glm::vec2 cornerMax, glm::vec2 uvMin,
             glm::vec2 uvMax, const glm::vec4& color, Look look);
    /// A quad fixed in the world (text that turns with its object): four world
    /// corners, counter-clockwise from lower-left, that do not face the camera.
    void AddFixed(const glm::vec3 (&corners)[4], glm::vec2 uvMin, glm::vec2 uvMax,
                  const glm::vec4& color, Look look);
    /// Uploads what was added and draws it run by run; `use` binds the program of a look.
    void Draw(const std::function<void(Look)>& use);

private:
    struct Vertex {
        glm::vec3 center;
        glm::vec2 corner;
        glm::vec2 uv;
        glm::vec4 color;
    };
    /// Quads of one look, drawn with one program.
    struct Run {
        Look look;
        GLint first;
        GLsizei count;
    };
    std::vector<Vertex> _vertices;
    std::vector<Run> _runs;
    VertexStream _stream;
};

}  // namespace app
