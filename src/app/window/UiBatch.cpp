/*
 * Collects quads as triangles in one vertex list and notes where the shape changes, so a draw
 * needs one upload and the quads still overlap in the order they were added.
 */
#include "app/window/UiBatch.h"

#include <cstddef>

namespace app {

void UiBatch::Add(const Quad& quad) {
    if (_runs.empty() || _runs.back().shape != quad.shape)
        _runs.push_back({quad.shape, static_cast<GLint>(_vertices.size()), 0});
    // Counted in vertices, six per quad: two quads of one shape after a single quad of another
    // make a run with first 6 and count 12.
    _runs.back().count += 6;
    glm::vec4 shape(static_cast<float>(quad.shape), quad.params);
    Vertex v[4];
    for (int i = 0; i < 4; ++i) v[i] = {quad.corners[i], quad.uv[i], quad.color, shape};
    _vertices.insert(_vertices.end(), {v[0], v[1], v[2], v[0], v[2], v[3]});
}

void UiBatch::Draw(const std::function<void(Shape)>& use) {
    if (_vertices.empty()) return;
    _stream.Bind(sizeof(Vertex), {{2, offsetof(Vertex, position)},
                                  {2, offsetof(Vertex, uv)},
                                  {4, offsetof(Vertex, color)},
                                  {4, offsetof(Vertex, shape)}});
    _stream.Upload(_vertices.data(), _vertices.size() * sizeof(Vertex));
    for (const Run& run : _runs) {
        use(run.shape);
        glBindVertexArray(_stream.vertexArray());
        glDrawArrays(GL_TRIANGLES, run.first, run.count);
    }
}

}  // namespace app
