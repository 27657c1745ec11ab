#pragma once
#include "app/window/GlApi.h"
#include "app/window/MeshFactory.h"

namespace app {

/// A generated mesh on the GPU: position at attribute 0, normal at 1, paint at 2.
class GpuMesh {
public:
    GpuMesh() = default;
    ~GpuMesh();
    GpuMesh(const GpuMesh&) = delete;
    GpuMesh& operator=(const GpuMesh&) = delete;

    void Upload(const MeshData& data);
    void Draw() const;
    bool twoSided() const { return _twoSided; }

private:
    GLuint _vao = 0;
    GLuint _vbo = 0;
    GLuint _ebo = 0;
    GLsizei _count = 0;
    bool _twoSided = false;
};

}  // namespace app
