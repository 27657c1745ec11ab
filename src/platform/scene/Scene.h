#pragma once
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Guard.h"
#include "platform/core/Log.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"

namespace platform {

class Component;
class Engine;
class PhysicsWorld;
class SequenceRunner;
class Tweens;

/// The live scene: its objects, its physics world, its tweens and sequences.
/// Everything in it dies with it; a scene reload builds a fresh one.
class Scene {
public:
    explicit Scene(Engine& engine);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    Engine& engine() const { return _engine; }
    PhysicsWorld& physics() const { return *_physics; }
    Tweens& tweens() const { return *_tweens; }
    SequenceRunner& sequences() const { return *_sequences; }

    /// Creates an empty, active object (at the root when `parent` is null).
    SceneObject* CreateObject(const std::string& name, SceneObject* parent = nullptr);
    /// Removes the object and its subtree at the end of the frame, or `delay`
    /// seconds of game time from now.
    void Destroy(SceneObject* object, float delay = 0.0f);
    /// Removes the object at once (authoring and tests only, never mid-frame).
    void DestroyImmediate(SceneObject* object);

    const std::vector<std::unique_ptr<SceneObject>>& roots() const { return _roots; }
    /// An object by its path from the root: "/Canvas/Start/Play" (leading slash optional).
    SceneObject* Find(const std::string& path) const;

    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;

    /// While a build is open, new components are not woken; closing it wakes the
    /// objects built (Awake, OnEnable) in hierarchy order and queues their Starts.
    void BeginBuild() { ++_building; }
    void EndBuild(const std::vector<SceneObject*>& built);
    bool building() const { return _building > 0; }

    // Driven by the engine's frame, in this order.
    void RunPendingStarts();
    void FixedUpdate();
    void Update();
    void LateUpdate();
    void ProcessDestroys();
    void ApplicationQuit();

    /// Runs a component callback; a failure is logged with the component's name.
    template <class F>
    void Guard(Component* component, const char* hook, F&& body);
    void ReportFailure(const Component* component, const char* hook, const char* what);

    size_t ComponentCount() const;

private:
    friend class SceneObject;
    friend class Component;
    void Register(Component* component);
    void Unregister(Component* component);
    void Wake(SceneObject* object);
    void WakeComponent(Component* component);
    void Enable(Component* component);
    void Disable(Component* component);
    void QueueStart(Component* component);
    void Teardown(SceneObject* object);
    void Remove(SceneObject* object);
    void Compact();
    template <class F>
    void ForEachLive(F&& body);

    Engine& _engine;
    std::vector<std::unique_ptr<SceneObject>> _roots;
    std::vector<Component*> _components;  // in creation order; null once gone
    std::vector<Component*> _pendingStarts;
    struct TimedDestroy {
        Ref<SceneObject> object;
        double at;
    };
    std::vector<TimedDestroy> _destroys;
    std::unique_ptr<PhysicsWorld> _physics;
    std::unique_ptr<Tweens> _tweens;
    std::unique_ptr<SequenceRunner> _sequences;
    int _building = 0;
    bool _compact = false;
    bool _tearingDown = false;
};

template <class T>
T* Scene::FindObjectOfType(bool includeInactive) const {
    for (Component* c : _components) {
        if (!c) continue;
        if (!includeInactive && !c->object().activeInHierarchy()) continue;
        if (auto* t = dynamic_cast<T*>(c)) return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> Scene::FindObjectsOfType(bool includeInactive) const {
    std::vector<T*> out;
    for (Component* c : _components) {
        if (!c) continue;
        if (!includeInactive && !c->object().activeInHierarchy()) continue;
        if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
    }
    return out;
}

template <class F>
void Scene::Guard(Component* component, const char* hook, F&& body) {
    Guarded(std::forward<F>(body), [&](const char* what) { ReportFailure(component, hook, what); });
}

template <class T>
T* Component::FindObjectOfType() const {
    return scene().template FindObjectOfType<T>();
}

}  // namespace platform
