#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/core/Guard.h"
#include "platform/core/Log.h"
#include "platform/core/Ref.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/SceneServices.h"
#include "platform/scene/TypeIndex.h"

namespace platform {

class Component;
class PhysicsWorld;
class SequenceRunner;
class Tweens;

/// The live scene: its objects, its physics world, its tweens and sequences.
/// Everything in it dies with it; a scene reload builds a fresh one.
class Scene {
public:
    explicit Scene(const SceneServices& services);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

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
    /// Makes room for this many more components, when a build knows how many it makes.
    void ReserveComponents(size_t count);

private:
    friend class SceneObject;
    friend class Component;
    // Components reach the services through their own accessors, one way each.
    const SceneServices& services() const { return _services; }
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
    /// The components that may do something in one frame hook, in creation order
    /// (null once gone): all of them until a call shows the hook is left idle.
    struct HookList {
        std::vector<Component*> components;
        uint8_t idleBit = 0;
    };
    template <class F>
    void ForEachLive(HookList& list, F&& body);
    bool Usable(uint32_t slot, bool includeInactive) const {
        Component* c = _components[slot];
        return c && (includeInactive || c->object().activeInHierarchy());
    }
    SceneServices _services;
    std::vector<std::unique_ptr<SceneObject>> _roots;
    std::vector<Component*> _components;  // in creation order; null once gone
    // Where the components of each type sit in _components, for the look-ups by type.
    mutable TypeIndex _types{_components};
    std::vector<Component*> _pendingStarts;
    std::vector<Component*> _starting;  // the batch RunPendingStarts is working through
    HookList _fixedUpdaters{{}, Component::kIdleFixedUpdate};
    HookList _updaters{{}, Component::kIdleUpdate};
    HookList _lateUpdaters{{}, Component::kIdleLateUpdate};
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
    for (uint32_t slot : _types.SlotsOf(typeid(T), &platform::IsA<T, const Component>))
        if (Usable(slot, includeInactive)) return AsA<T>(_components[slot]);
    return nullptr;
}

template <class T>
std::vector<T*> Scene::FindObjectsOfType(bool includeInactive) const {
    std::vector<T*> out;
    for (uint32_t slot : _types.SlotsOf(typeid(T), &platform::IsA<T, const Component>))
        if (Usable(slot, includeInactive)) out.push_back(AsA<T>(_components[slot]));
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
