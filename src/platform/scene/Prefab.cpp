/*
 * Builds a copy of a template and places its root before the scene wakes it, so Awake already sees
 * the final position.
 */
#include "platform/scene/Prefab.h"

#include <stdexcept>

#include "platform/scene/Scene.h"

namespace platform {

SceneObject* Prefab::Instantiate(Scene& scene, const glm::vec3& position, const glm::quat& rotation,
                                 SceneObject* parent) const {
    if (!_source) throw MissingReference("instantiating an empty template");
    scene.BeginBuild();
    SceneObject* root = nullptr;
    try {
        root = _source->Build(scene, parent);
        root->SetPosition(position);
        root->SetRotation(rotation);
    } catch (...) {
        // A failed build must still be closed, or later builds would count as nested and wake
        // nothing.
        scene.EndBuild({});
        throw;
    }
    scene.EndBuild({root});
    return root;
}

}  // namespace platform
