#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <string>

namespace platform {

class Scene;
class SceneObject;

/// Builds a fresh object tree from a template description (content implements it).
class PrefabSource {
public:
    virtual ~PrefabSource() = default;
    /// Builds the tree under `parent` (root when null) with its field values set;
    /// the caller wakes it.
    virtual SceneObject* Build(Scene& scene, SceneObject* parent) const = 0;
    virtual const std::string& name() const = 0;
};

/// A template of the scene file. `Instantiate` builds a fresh copy; references
/// inside the template resolve inside the copy.
class Prefab {
public:
    Prefab() = default;
    explicit Prefab(std::shared_ptr<const PrefabSource> source) : _source(std::move(source)) {}

    bool valid() const { return _source != nullptr; }
    std::string name() const { return _source ? _source->name() : std::string(); }
    /// Whether both name the same template (identity, not equal contents).
    bool SameAs(const Prefab& other) const { return _source && _source == other._source; }
    /// A new copy at a world position and rotation, as a child of `parent` (root when null).
    SceneObject* Instantiate(Scene& scene, const glm::vec3& position,
                             const glm::quat& rotation = glm::quat(1, 0, 0, 0),
                             SceneObject* parent = nullptr) const;

private:
    std::shared_ptr<const PrefabSource> _source;
};

}  // namespace platform
