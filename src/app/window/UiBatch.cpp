#include "app/window/UiBatch.h"

#include <cstddef>

namespace app {

UiBatch::~UiBatch() {
    if (_vbo) glDeleteBuffers(1, &_vbo);
    if (_vao) glDeleteVertexArrays(1, &_vao);
}

void UiBatch::Add(const Quad& quad) {
    if (_runs.empty() || _runs.back().shape != quad.shape)
        _runs.push_back({quad.shape, static_cast<GLint>(_vertices.size()), 0});
    _runs.back().count += 6;
    glm::vec4 shape(static_cast<float>(quad.shape), quad.params);
    Vertex v[4];
    for (int i = 0; i < 4; ++i) v[i] = {quad.corners[i], quad.uv[i], quad.color, shape};
    _vertices.insert(_vertices.end(), {v[0], v[1], v[2], v[0], v[2], v[3]});
}

void UiBatch::Draw(const std::function<void(Shape)>& use) {
    if (_vertices.empty()) return;
    if (!_vao) {
        glGenVertexArrays(1, &_vao);
        glGenBuffers(1, &_vbo);
        glBindVertexArray(_vao);
        glBindBuffer(GL_ARRAY_BUFFER, _vbo);
        const GLsizei stride = sizeof(Vertex);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(offsetof(Vertex, position)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(offsetof(Vertex, uv)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(offsetof(Vertex, color)));
        glEnableVertexAttribArray(3);
        glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(offsetof(Vertex, shape)));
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
        use(run.shape);
        glBindVertexArray(_vao);
        glDrawArrays(GL_TRIANGLES, run.first, run.count);
    }
}

}  // namespace app
