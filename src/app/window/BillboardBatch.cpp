/*
 * Collects quads as plain triangles in one vertex list and notes where the look changes, so Draw
 * can upload once and issue one call per run. Draw leaves the list as it is; Clear must come
 * before the next frame's quads, or the old ones are drawn again.
 */
#include "app/window/BillboardBatch.h"

#include <cstddef>

namespace app {

void BillboardBatch::Add(const glm::vec3& center, glm::vec2 cornerMin, glm::vec2 cornerMax,
                         glm::vec2 uvMin, glm::vec2 uvMax, const glm::vec4& color, Look look) {
    // Only the last run can grow, which keeps the order of adding: Dot, Text, Dot makes three
    // runs.
    if (_runs.empty() || _runs.back().look != look)
        _runs.push_back({look, static_cast<GLint>(_vertices.size()), 0});
    Vertex a{center, cornerMin, uvMin, color};
    Vertex b{center, {cornerMax.x, cornerMin.y}, {uvMax.x, uvMin.y}, color};
    Vertex c{center, cornerMax, uvMax, color};
    Vertex d{center, {cornerMin.x, cornerMax.y}, {uvMin.x, uvMax.y}, color};
    // Two triangles share the diagonal from a to c, six vertices in all, as the run's count
    // expects.
    _vertices.insert(_vertices.end(), {a, b, c, a, c, d});
    _runs.back().count += 6;
}

void BillboardBatch::AddFixed(const glm::vec3 (&corners)[4], glm::vec2 uvMin, glm::vec2 uvMax,
                              const glm::vec4& color, Look look) {
    if (_runs.empty() || _runs.back().look != look)
        _runs.push_back({look, static_cast<GLint>(_vertices.size()), 0});
    // No offset along the camera's axes: each corner stands where it is.
    const glm::vec2 none(0.0f);
    Vertex a{corners[0], none, uvMin, color};
    Vertex b{corners[1], none, {uvMax.x, uvMin.y}, color};
    Vertex c{corners[2], none, uvMax, color};
    Vertex d{corners[3], none, {uvMin.x, uvMax.y}, color};
    _vertices.insert(_vertices.end(), {a, b, c, a, c, d});
    _runs.back().count += 6;
}

void BillboardBatch::Draw(const std::function<void(Look)>& use) {
    if (_vertices.empty()) return;
    _stream.Bind(sizeof(Vertex), {{3, offsetof(Vertex, center)},
                                  {2, offsetof(Vertex, corner)},
                                  {2, offsetof(Vertex, uv)},
                                  {4, offsetof(Vertex, color)}});
    _stream.Upload(_vertices.data(), _vertices.size() * sizeof(Vertex));
    for (const Run& run : _runs) {
        use(run.look);
        // The callback may bind a vertex array of its own, so this one is bound again for each
        // run.
        glBindVertexArray(_stream.vertexArray());
        glDrawArrays(GL_TRIANGLES, run.first, run.count);
    }
}

}  // namespace app
