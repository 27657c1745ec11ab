#pragma once
#include <array>
#include <memory>

#include "app/window/GpuMesh.h"

namespace app {

/// The painted spheres of the ball skins on the GPU, each uploaded the first
/// time a ball wears it.
class BallSkinMeshes {
public:
    /// The sphere of skin `id`; an id outside the skins gets skin 0.
    const GpuMesh& Get(int id);

private:
    std::array<std::unique_ptr<GpuMesh>, 10> _meshes;
};

}  // namespace app
