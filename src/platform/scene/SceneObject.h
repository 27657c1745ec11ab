#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/Tracked.h"

namespace platform {

class Component;
class Scene;

/// An object of the scene: a name, a local transform under its parent, children,
/// an active flag and components. y is up, z is forward along the course.
/// Objects own their children and components; the scene owns the roots.
class SceneObject : public Tracked {
public:
    SceneObject(Scene& scene, std::string name);
    ~SceneObject() override;

    const std::string& name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    Scene& scene() const { return *_scene; }

    // Local transform, relative to the parent.
    glm::vec3 localPosition{0.0f};
    glm::quat localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale{1.0f};

    // World transform, derived from the hierarchy.
    glm::mat4 LocalToWorld() const;
    glm::vec3 position() const;
    void SetPosition(const glm::vec3& world);
    glm::quat rotation() const;
    void SetRotation(const glm::quat& world);
    glm::vec3 lossyScale() const;
    glm::vec3 TransformPoint(const glm::vec3& local) const;

    // Hierarchy.
    SceneObject* parent() const { return _parent; }
    const std::vector<std::unique_ptr<SceneObject>>& children() const { return _children; }
    size_t ChildCount() const { return _children.size(); }
    SceneObject* Child(size_t index) const { return _children.at(index).get(); }
    /// Moves this object under `parent` (null: to the scene root). With `keepWorld`
    /// the world placement stays as it is.
    void SetParent(SceneObject* parent, bool keepWorld = true);
    /// The direct child of that name, or null.
    SceneObject* FindChild(const std::string& name) const;
    /// A descendant by a slash-separated path of names ("Flag/Pole"), or null.
    SceneObject* FindPath(const std::string& path) const;
    /// "/Root/Child/Name": the object's place in the scene, for messages.
    std::string Path() const;

    // Active flags.
    bool activeSelf() const { return _activeSelf; }
    /// This object and every parent active (kept up to date, not walked).
    bool activeInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    // Components.
    template <class T>
    T* AddComponent();
    Component* AddComponent(std::unique_ptr<Component> component);
    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
    const std::vector<std::unique_ptr<Component>>& components() const { return _components; }
    /// Makes room for this many more children and components, when a build knows them.
    void Reserve(size_t children, size_t components) {
        _children.reserve(_children.size() + children);
        _components.reserve(_components.size() + components);
    }

    bool destroyPending() const { return _destroyPending; }

private:
    friend class Scene;
    void PropagateActive(bool becameActive);
    /// Brings the kept activeInHierarchy of this subtree up to date, before any
    /// component hears of the change (its handlers may ask any object).
    void RefreshActive();

    Scene* _scene;
    std::string _name;
    SceneObject* _parent = nullptr;
    std::vector<std::unique_ptr<SceneObject>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    bool _activeSelf = true;
    bool _activeInHierarchy = true;  // kept, not walked: lookups ask it for every component
    bool _destroyPending = false;
};

/// What the casts to one class found, by the class of what was cast.
using KindVerdicts = std::unordered_map<const std::type_info*, bool>;
/// The verdict of `known` for the class of `c`, casting it with `isA` the first
/// time. Out of line, so the look-up is one piece of code for every class asked.
bool KnownVerdict(KindVerdicts& known, const Component& c, bool (*isA)(const Component&));

/// Whether `c` is a `T`: the cast is made once for each class on each thread,
/// then looked up by the class (lookups ask it of component after component).
template <class T, class C>
bool IsA(C& c) {
    thread_local KindVerdicts known;
    return KnownVerdict(known, c,
                        [](const Component& x) { return dynamic_cast<const T*>(&x) != nullptr; });
}

/// `c` as the `T` it is (see IsA).
template <class T, class C>
T* AsA(C* c) {
    if constexpr (std::is_base_of_v<C, T>)
        return static_cast<T*>(c);
    else
        return dynamic_cast<T*>(c);
}

template <class T>
T* SceneObject::AddComponent() {
    return static_cast<T*>(AddComponent(std::make_unique<T>()));
}

template <class T>
T* SceneObject::GetComponent() const {
    for (const auto& c : _components)
        if (IsA<T>(*c)) return AsA<T>(c.get());
    return nullptr;
}

template <class T>
T* SceneObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (auto* own = GetComponent<T>()) return own;
    for (const auto& child : _children) {
        if (!includeInactive && !child->activeSelf()) continue;
        if (auto* found = child->GetComponentInChildren<T>(includeInactive)) return found;
    }
    return nullptr;
}

template <class T>
void SceneObject::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return;
    for (const auto& c : _components)
        if (IsA<T>(*c)) out.push_back(AsA<T>(c.get()));
    for (const auto& child : _children) {
        if (!includeInactive && !child->activeSelf()) continue;
        child->GetComponentsInChildren(out, includeInactive);
    }
}

}  // namespace platform
