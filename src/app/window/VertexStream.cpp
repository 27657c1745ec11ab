/*
 * Keeps one vertex array and buffer that are made at the first bind and refilled by later uploads.
 * Bind must come before Upload, which writes to whichever array buffer is bound.
 */
#include "app/window/VertexStream.h"

namespace app {

VertexStream::~VertexStream() {
    if (_vbo) glDeleteBuffers(1, &_vbo);
    if (_vao) glDeleteVertexArrays(1, &_vao);
}

void VertexStream::Bind(GLsizei stride, std::initializer_list<Attribute> attributes) {
    // The layout is recorded only here; later calls ignore their stride and attributes, so one
    // stream serves one vertex type.
    if (!_vao) {
        glGenVertexArrays(1, &_vao);
        glGenBuffers(1, &_vbo);
        glBindVertexArray(_vao);
        glBindBuffer(GL_ARRAY_BUFFER, _vbo);
        GLuint location = 0;
        for (const Attribute& a : attributes) {
            glEnableVertexAttribArray(location);
            glVertexAttribPointer(location, a.size, GL_FLOAT, GL_FALSE, stride,
                                  reinterpret_cast<const void*>(a.offset));
            ++location;
        }
    }
    glBindVertexArray(_vao);
    glBindBuffer(GL_ARRAY_BUFFER, _vbo);
}

void VertexStream::Upload(const void* data, size_t bytes) {
    if (bytes > _capacity) {
        // Doubling leaves room to grow: 1000 bytes reserve 2000.
        _capacity = bytes * 2;
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_capacity), nullptr, GL_DYNAMIC_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), data);
}

}  // namespace app
