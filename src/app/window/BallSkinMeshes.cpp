/*
 * Builds and uploads a skin's sphere on the first request and hands out the same mesh afterwards.
 */
#include "app/window/BallSkinMeshes.h"

#include "app/window/BallSkins.h"

namespace app {

// The header's array has ten slots, so the count must match.
static_assert(BallSkins::kCount == 10);

const GpuMesh& BallSkinMeshes::Get(int id) {
    if (id < 0 || id >= BallSkins::kCount) id = 0;
    std::unique_ptr<GpuMesh>& mesh = _meshes[static_cast<size_t>(id)];
    if (!mesh) {
        mesh = std::make_unique<GpuMesh>();
        mesh->Upload(BallSkins::Build(id));
    }
    return *mesh;
}

}  // namespace app
