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
    explicit Scene(const SceneServices& services);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    Engine& engine() const { return _services.engine; }
    const SceneServices& services() const { return _services; }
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
    /// Where in the component list the components of one type sit, in creation
    /// order (a slot may be null once its component is gone), and how far the
    /// list has been looked through for them. Kept per type and caught up with
    /// components added since, so the lookups the renderers make every frame do
    /// not cast every component every frame; a compaction starts them afresh.
    struct TypeSlots {
        std::vector<uint32_t> slots;
        size_t scanned = 0;
        std::vector<int8_t> verdicts;  // by kind: -1 not yet cast, 0 not a T, 1 a T
    };
    TypeSlots& SlotsOf(const std::type_info& type) const;
    /// Looks one component further for `T`; false when the list is done.
    template <class T>
    bool ScanFor(TypeSlots& list) const {
        if (list.scanned >= _components.size()) return false;
        if (_components[list.scanned] && IsA<T>(list, list.scanned))
            list.slots.push_back(static_cast<uint32_t>(list.scanned));
        ++list.scanned;
        return true;
    }
    /// Whether the component in `slot` is a `T`, cast once for each kind.
    template <class T>
    bool IsA(TypeSlots& list, size_t slot) const {
        const uint16_t kind = _kinds[slot];
        if (kind >= list.verdicts.size()) list.verdicts.resize(kind + 1u, -1);
        int8_t& verdict = list.verdicts[kind];
        if (verdict < 0) verdict = platform::IsA<T>(*_components[slot]) ? 1 : 0;
        return verdict == 1;
    }
    /// Past this many components not yet looked through, a lookup goes by kind
    /// (a scene's first lookups of each type) instead of one component at a time.
    static constexpr size_t kLookByKind = 256;
    /// Catches the list up with the components the kind index covers, through the
    /// components of each kind: one cast per kind and a walk of only the kinds
    /// that are a `T`. Those added since are looked through one at a time.
    template <class T>
    void CatchUpByKind(TypeSlots& list) const {
        IndexKinds();
        if (list.scanned >= _kindsIndexed) return;
        const size_t from = list.slots.size();
        for (size_t kind = 0; kind + 1 < _kindStart.size(); ++kind) {
            auto first = _kindSlots.begin() + _kindStart[kind];
            auto last = _kindSlots.begin() + _kindStart[kind + 1];
            first = std::lower_bound(first, last, static_cast<uint32_t>(list.scanned));
            auto live =
                std::find_if(first, last, [this](uint32_t slot) { return _components[slot]; });
            if (live == last || !IsA<T>(list, *live)) continue;  // one answer for a kind
            for (; live != last; ++live)
                if (_components[*live]) list.slots.push_back(*live);
        }
        std::sort(list.slots.begin() + static_cast<std::ptrdiff_t>(from), list.slots.end());
        list.scanned = _kindsIndexed;
    }
    /// Indexes every component by kind again once enough were added since.
    void IndexKinds() const;
    /// Drops the kind index: the slots it holds are gone or have moved.
    void ForgetKinds();
    uint16_t KindOf(const Component& component);
    bool Usable(uint32_t slot, bool includeInactive) const {
        Component* c = _components[slot];
        return c && (includeInactive || c->object().activeInHierarchy());
    }
    SceneServices _services;
    std::vector<std::unique_ptr<SceneObject>> _roots;
    std::vector<Component*> _components;  // in creation order; null once gone
    // In step with _components: each one's class, as a number of this scene's
    // own, so a type lookup casts once for each class instead of every component.
    std::vector<uint16_t> _kinds;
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
    struct TypeLists;
    std::unique_ptr<TypeLists> _byType;  // SlotsOf's lists, until the next compaction
    // The slots of the first _kindsIndexed components by kind, in creation order:
    // those of kind k from _kindSlots[_kindStart[k]] on. Until the next compaction,
    // like SlotsOf's lists.
    mutable std::vector<uint32_t> _kindStart;
    mutable std::vector<uint32_t> _kindSlots;
    mutable size_t _kindsIndexed = 0;
};

template <class T>
T* Scene::FindObjectOfType(bool includeInactive) const {
    TypeSlots& list = SlotsOf(typeid(T));
    if (list.scanned + kLookByKind <= _components.size()) CatchUpByKind<T>(list);
    for (uint32_t slot : list.slots)
        if (Usable(slot, includeInactive)) return AsA<T>(_components[slot]);
    // Looked for no further than the first that will do, as a plain search would.
    for (size_t found = list.slots.size(); ScanFor<T>(list);) {
        if (list.slots.size() == found) continue;
        found = list.slots.size();
        if (Usable(list.slots.back(), includeInactive))
            return AsA<T>(_components[list.slots.back()]);
    }
    return nullptr;
}

template <class T>
std::vector<T*> Scene::FindObjectsOfType(bool includeInactive) const {
    TypeSlots& list = SlotsOf(typeid(T));
    if (list.scanned + kLookByKind <= _components.size()) CatchUpByKind<T>(list);
    while (ScanFor<T>(list)) {
    }
    std::vector<T*> out;
    for (uint32_t slot : list.slots)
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
