#include "app/window/BillboardBatch.h"

#include <cstddef>

namespace app {

BillboardBatch::~BillboardBatch() {
    if (_vbo) glDeleteBuffers(1, &_vbo);
    if (_vao) glDeleteVertexArrays(1, &_vao);
}

void BillboardBatch::Add(const glm::vec3& center, glm::vec2 cornerMin, glm::vec2 cornerMax,
                         glm::vec2 uvMin, glm::vec2 uvMax, const glm::vec4& color, Look look) {
    if (_runs.empty() || _runs.back().look != look)
        _runs.push_back({look, static_cast<GLint>(_vertices.size()), 0});
    Vertex a{center, cornerMin, uvMin, color};
    Vertex b{center, {cornerMax.x, cornerMin.y}, {uvMax.x, uvMin.y}, color};
    Vertex c{center, cornerMax, uvMax, color};
    Vertex d{center, {cornerMin.x, cornerMax.y}, {uvMin.x, uvMax.y}, color};
    _vertices.insert(_vertices.end(), {a, b, c, a, c, d});
    _runs.back().count += 6;
}

void BillboardBatch::Draw(const std::function<void(Look)>& use) {
    if (_vertices.empty()) return;
    if (!_vao) {
        glGenVertexArrays(1, &_vao);
        glGenBuffers(1, &_vbo);
        glBindVertexArray(_vao);
        glBindBuffer(GL_ARRAY_BUFFER, _vbo);
        const GLsizei stride = sizeof(Vertex);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(offsetof(Vertex, center)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(offsetof(Vertex, corner)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(offsetof(Vertex, uv)));
        glEnableVertexAttribArray(3);
        glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(offsetof(Vertex, color)));
    }
    glBindVertexArray(_vao);
    glBindBuffer(GL_ARRAY_BUFFER, _vbo);
    if (_vertices.size() > _capacity) {
        _capacity = _vertices.size() * 2;
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_capacity * sizeof(Vertex)), nullptr,
                     GL_DYNAMIC_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(_vertices.size() * sizeof(Vertex)),
                    _vertices.data());
    for (const Run& run : _runs) {
        use(run.look);
        glBindVertexArray(_vao);
        glDrawArrays(GL_TRIANGLES, run.first, run.count);
    }
}

}  // namespace app
