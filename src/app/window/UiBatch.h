#pragma once
#include <functional>
#include <glm/glm.hpp>
#include <vector>

#include "app/window/GlApi.h"
#include "app/window/VertexStream.h"

namespace app {

/// The canvas's quads of one frame, in drawing order, drawn in one call per
/// run of quads of the same shape. Each corner carries what the shape's
/// fragment shader needs to cut it out.
class UiBatch {
public:
    /// What the UI fragment shader makes of a quad.
    enum class Shape { Rounded = 0, Circle = 1, Coin = 2, Text = 3, Shadow = 4 };

    /// One quad: four corners (counter-clockwise from lower-left), their
    /// shape coordinates, a colour, and the shape's parameters: the full
    /// rectangle's size and the corner radius (or, for text, the softness and rim).
    struct Quad {
        glm::vec2 corners[4];
        glm::vec2 uv[4];
        glm::vec4 color{1.0f};
        Shape shape = Shape::Rounded;
        glm::vec3 params{0.0f};
    };

    UiBatch() = default;
    UiBatch(const UiBatch&) = delete;
    UiBatch& operator=(const UiBatch&) = delete;

    void Clear() {
        _vertices.clear();
        _runs.clear();
    }
    bool empty() const { return _vertices.empty(); }
    void Add(const Quad& quad);
    /// Uploads what was added and draws it run by run; `use` binds the program of a shape.
    void Draw(const std::function<void(Shape)>& use);

private:
    struct Vertex {
        glm::vec2 position;
        glm::vec2 uv;
        glm::vec4 color;
        glm::vec4 shape;
    };
    /// Quads of one shape, drawn with one program.
    struct Run {
        Shape shape;
        GLint first;
        GLsizei count;
    };
    std::vector<Vertex> _vertices;
    std::vector<Run> _runs;
    VertexStream _stream;
};

}  // namespace app
