#pragma once
#include <cstddef>
#include <initializer_list>

#include "app/window/GlApi.h"

namespace app {

/// A vertex buffer refilled every frame, with its vertex array: the part that the
/// batches of dots, text and UI quads share.
class VertexStream {
public:
    /// One float attribute: its number of components and its offset in a vertex.
    struct Attribute {
        GLint size;
        size_t offset;
    };

    VertexStream() = default;
    ~VertexStream();
    VertexStream(const VertexStream&) = delete;
    VertexStream& operator=(const VertexStream&) = delete;

    /// Binds the stream, making it on first use with these attributes (locations 0, 1, ...).
    void Bind(GLsizei stride, std::initializer_list<Attribute> attributes);
    /// Uploads `bytes` of vertices to the bound stream, growing its buffer when needed.
    void Upload(const void* data, size_t bytes);
    GLuint vertexArray() const { return _vao; }

private:
    GLuint _vao = 0;
    GLuint _vbo = 0;
    size_t _capacity = 0;
};

}  // namespace app
