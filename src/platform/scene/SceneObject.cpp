/*
 * Keeps a tree of named objects in which each one stores only its local transform, and world
 * values are worked out by recursing up the parents on every call. Effective activity is cached
 * instead, so a change of flag or parent first refreshes the cache through the subtree and only
 * then lets the scene wake or disable components. Ownership runs downwards through unique
 * pointers, with the scene holding the roots, while parent links are plain pointers.
 */
#include "platform/scene/SceneObject.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/matrix_decompose.hpp>
#include <sstream>

#include "platform/scene/Component.h"
#include "platform/scene/Scene.h"

namespace platform {

// The false put in by try_emplace is only a placeholder: a newly added class is cast at once and
// overwrites it, while a known class skips the cast.
bool KnownVerdict(KindVerdicts& known, const Component& c, bool (*isA)(const Component&)) {
    auto [it, added] = known.try_emplace(&typeid(c), false);
    if (added) it->second = isA(c);
    return it->second;
}

SceneObject::SceneObject(Scene& scene, std::string name) : _scene(&scene), _name(std::move(name)) {}

SceneObject::~SceneObject() {
    // Children first, then own components, so nothing outlives what it sits on.
    _children.clear();
    _components.clear();
}

glm::mat4 SceneObject::LocalToWorld() const {
    glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition) *
                      glm::mat4_cast(localRotation) * glm::scale(glm::mat4(1.0f), localScale);
    return _parent ? _parent->LocalToWorld() * local : local;
}

glm::vec3 SceneObject::position() const {
    return _parent ? glm::vec3(_parent->LocalToWorld() * glm::vec4(localPosition, 1.0f))
                   : localPosition;
}

void SceneObject::SetPosition(const glm::vec3& world) {
    localPosition =
        _parent ? glm::vec3(glm::inverse(_parent->LocalToWorld()) * glm::vec4(world, 1.0f)) : world;
}

glm::quat SceneObject::rotation() const {
    return _parent ? _parent->rotation() * localRotation : localRotation;
}

void SceneObject::SetRotation(const glm::quat& world) {
    localRotation = _parent ? glm::normalize(glm::inverse(_parent->rotation()) * world) : world;
}

// Multiplies scales component by component and ignores rotation between levels, so it is only
// approximate when a turned child sits under an unevenly scaled parent.
glm::vec3 SceneObject::lossyScale() const {
    return _parent ? _parent->lossyScale() * localScale : localScale;
}

glm::vec3 SceneObject::TransformPoint(const glm::vec3& local) const {
    return glm::vec3(LocalToWorld() * glm::vec4(local, 1.0f));
}

void SceneObject::SetParent(SceneObject* parent, bool keepWorld) {
    if (parent == _parent) return;
    // World values must be read before relinking, since they are derived from the old parent.
    glm::vec3 worldPos = position();
    glm::quat worldRot = rotation();
    glm::vec3 worldScale = lossyScale();
    bool wasActive = activeInHierarchy();

    auto& from = _parent ? _parent->_children : _scene->_roots;
    std::unique_ptr<SceneObject> self;
    for (auto it = from.begin(); it != from.end(); ++it) {
        if (it->get() == this) {
            // Ownership is moved out before the erase; erasing a slot that still owned this object
            // would delete it in the middle of the call.
            self = std::move(*it);
            from.erase(it);
            break;
        }
    }
    _parent = parent;
    (parent ? parent->_children : _scene->_roots).push_back(std::move(self));
    RefreshActive();
    if (keepWorld) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        // A world scale of 6 under a parent of scale 2 gives a local scale of 3.
        glm::vec3 parentScale = parent ? parent->lossyScale() : glm::vec3(1.0f);
        localScale = worldScale / parentScale;
    }
    bool nowActive = activeInHierarchy();
    if (wasActive != nowActive) PropagateActive(nowActive);
}

SceneObject* SceneObject::FindChild(const std::string& name) const {
    for (const auto& child : _children)
        if (child->_name == name) return child.get();
    return nullptr;
}

SceneObject* SceneObject::FindPath(const std::string& path) const {
    const SceneObject* at = this;
    std::stringstream parts(path);
    std::string part;
    while (std::getline(parts, part, '/')) {
        // Empty parts are skipped, so "/Flag//Pole" finds the same object as "Flag/Pole", and an
        // empty path returns this object itself.
        if (part.empty() || part == ".") continue;
        if (part == "..") {
            at = at->_parent;
        } else {
            at = at->FindChild(part);
        }
        if (!at) return nullptr;
    }
    return const_cast<SceneObject*>(at);
}

std::string SceneObject::Path() const {
    return (_parent ? _parent->Path() : std::string()) + "/" + _name;
}

void SceneObject::RefreshActive() {
    bool now = _activeSelf && (!_parent || _parent->_activeInHierarchy);
    if (now == _activeInHierarchy) return;  // then nothing below changes either
    _activeInHierarchy = now;
    for (auto& child : _children) child->RefreshActive();
}

void SceneObject::SetActive(bool active) {
    if (active == _activeSelf) return;
    bool parentActive = !_parent || _parent->activeInHierarchy();
    _activeSelf = active;
    RefreshActive();
    // Under an inactive parent only the flag is recorded, as the effective state stays false and
    // no component needs to hear of it.
    if (parentActive) PropagateActive(active);
}

void SceneObject::PropagateActive(bool becameActive) {
    // Walk the part of the subtree whose effective state changed.
    if (becameActive) {
        // During a build the waking is left to EndBuild.
        if (!_scene->building()) _scene->Wake(this);
    } else {
        for (auto& c : _components) _scene->Disable(c.get());
    }
    for (auto& child : _children)
        if (child->_activeSelf) child->PropagateActive(becameActive);
}

Component* SceneObject::AddComponent(std::unique_ptr<Component> component) {
    Component* c = component.get();
    // The back pointer is set before the scene sees the component, because waking may run code
    // that asks for its object.
    c->_object = this;
    _components.push_back(std::move(component));
    _scene->Register(c);
    if (!_scene->building() && activeInHierarchy()) _scene->WakeComponent(c);
    return c;
}

}  // namespace platform
