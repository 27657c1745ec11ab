#include "platform/scene/Scene.h"

#include <algorithm>

#include "platform/core/Ref.h"
#include "platform/core/Time.h"
#include "platform/scene/PhysicsWorld.h"
#include "platform/scene/Tweens.h"
#include "platform/sequence/SequenceRunner.h"

namespace platform {

Scene::Scene(const SceneServices& services)
    : _services(services),
      _physics(std::make_unique<PhysicsWorld>()),
      _tweens(std::make_unique<Tweens>(services.log)),
      _sequences(std::make_unique<SequenceRunner>(services.time, services.log)) {}

Scene::~Scene() {
    // Tear the whole scene down: every OnDisable and OnDestroy, every sequence
    // and tween ended, then the objects themselves.
    _tearingDown = true;
    _sequences->StopAll();
    for (auto& root : _roots) Teardown(root.get());
    // What the teardown's own callbacks started ends here, all at once.
    _sequences->StopAll();
    _tweens->KillAll();
    _components.clear();
    _types.Clear();
    for (HookList* hook : {&_fixedUpdaters, &_updaters, &_lateUpdaters}) hook->components.clear();
    _pendingStarts.clear();
    _roots.clear();
}

SceneObject* Scene::CreateObject(const std::string& name, SceneObject* parent) {
    auto object = std::make_unique<SceneObject>(*this, name);
    SceneObject* raw = object.get();
    raw->_parent = parent;
    raw->_activeInHierarchy = !parent || parent->_activeInHierarchy;
    (parent ? parent->_children : _roots).push_back(std::move(object));
    return raw;
}

void Scene::Destroy(SceneObject* object, float delay) {
    if (!object) return;
    _destroys.push_back({Ref<SceneObject>(object), _services.time.time + delay});
    if (delay <= 0.0f) object->_destroyPending = true;
}

void Scene::DestroyImmediate(SceneObject* object) {
    if (!object) return;
    Teardown(object);
    Remove(object);
    Compact();
}

SceneObject* Scene::Find(const std::string& path) const {
    std::string rest = (!path.empty() && path[0] == '/') ? path.substr(1) : path;
    auto slash = rest.find('/');
    std::string head = rest.substr(0, slash);
    for (const auto& root : _roots) {
        if (root->name() != head) continue;
        if (slash == std::string::npos) return root.get();
        if (auto* found = root->FindPath(rest.substr(slash + 1))) return found;
    }
    return nullptr;
}

void Scene::EndBuild(const std::vector<SceneObject*>& built) {
    if (_building > 0) --_building;
    if (_building > 0) return;
    for (SceneObject* root : built) {
        if (!root || !root->activeInHierarchy()) continue;
        // Hierarchy order: each object before its children.
        std::vector<SceneObject*> stack{root};
        while (!stack.empty()) {
            SceneObject* at = stack.back();
            stack.pop_back();
            if (!at->activeInHierarchy()) continue;
            Wake(at);
            for (auto it = at->_children.rbegin(); it != at->_children.rend(); ++it)
                stack.push_back(it->get());
        }
    }
}

void Scene::Register(Component* component) {
    _components.push_back(component);
    _types.Add(*component);
    for (HookList* hook : {&_fixedUpdaters, &_updaters, &_lateUpdaters})
        hook->components.push_back(component);
}

void Scene::Unregister(Component* component) {
    // The whole scene is going: the lists are dropped at once after the teardown.
    if (_tearingDown) return;
    // From the back: what goes is most often what came last (a load's trial copies
    // of the prefabs, the platforms and effects made in play).
    auto forget = [component](std::vector<Component*>& list) {
        auto at = std::find(list.rbegin(), list.rend(), component);
        if (at != list.rend()) *at = nullptr;
    };
    forget(_components);
    forget(_pendingStarts);
    forget(_starting);
    for (HookList* hook : {&_fixedUpdaters, &_updaters, &_lateUpdaters}) forget(hook->components);
    _compact = true;
}

void Scene::Wake(SceneObject* object) {
    // Those there now: Awake may add components to its own object (at the end;
    // none ever leaves the list), and those are not this wake's to call.
    const size_t count = object->_components.size();
    for (size_t i = 0; i < count; ++i) WakeComponent(object->_components[i].get());
}

void Scene::WakeComponent(Component* c) {
    if (c->_destroyed || !c->_object->activeInHierarchy()) return;
    if (!c->_awoken) {
        c->_awoken = true;
        Guard(c, "Awake", [c] { c->Awake(); });
    }
    if (c->_enabled) Enable(c);
}

void Scene::Enable(Component* c) {
    if (c->_enableCalled || !c->_object->activeInHierarchy()) return;
    c->_enableCalled = true;
    Guard(c, "OnEnable", [c] { c->OnEnable(); });
    QueueStart(c);
}

void Scene::Disable(Component* c) {
    if (c->_enableCalled) {
        c->_enableCalled = false;
        Guard(c, "OnDisable", [c] { c->OnDisable(); });
    }
    // Sequences end with their object's deactivation.
    _sequences->StopAllOf(c);
}

void Scene::QueueStart(Component* c) {
    if (c->_started || c->_startQueued) return;
    c->_startQueued = true;
    _pendingStarts.push_back(c);
}

void Scene::RunPendingStarts() {
    if (_pendingStarts.empty()) return;
    // A member while it runs, so a component that goes meanwhile is crossed off it.
    std::vector<Component*>& batch = _starting;
    batch.swap(_pendingStarts);
    std::erase(batch, nullptr);
    // The start-up order is explicit: by rank, then by creation.
    std::stable_sort(batch.begin(), batch.end(), [](const Component* a, const Component* b) {
        return a->startOrder < b->startOrder;
    });
    for (size_t i = 0; i < batch.size(); ++i) {
        Component* c = batch[i];
        // A Start earlier in the batch may have destroyed or deactivated it.
        if (!c) continue;
        c->_startQueued = false;
        if (c->_started) continue;
        if (!c->isActiveAndEnabled()) continue;  // starts when it is next enabled
        c->_started = true;
        Guard(c, "Start", [c] { c->Start(); });
    }
    batch.clear();
}

template <class F>
void Scene::ForEachLive(HookList& hook, F&& body) {
    std::vector<Component*>& list = hook.components;
    size_t count = list.size();  // components added now run next frame
    bool idleSeen = false;
    for (size_t i = 0; i < count && i < list.size(); ++i) {
        Component* c = list[i];
        if (!c || !c->_started || !c->_enabled || c->_destroyed) continue;
        if (!c->_object->activeInHierarchy()) continue;
        body(c);
        idleSeen = idleSeen || (c->_idleHooks & hook.idleBit);
    }
    // Those that showed the hook idle are not called again; the order stays.
    if (idleSeen)
        std::erase_if(list,
                      [&hook](const Component* c) { return c && (c->_idleHooks & hook.idleBit); });
}

void Scene::FixedUpdate() {
    ForEachLive(_fixedUpdaters,
                [this](Component* c) { Guard(c, "FixedUpdate", [c] { c->FixedUpdate(); }); });
}
void Scene::Update() {
    ForEachLive(_updaters, [this](Component* c) { Guard(c, "Update", [c] { c->Update(); }); });
}
void Scene::LateUpdate() {
    ForEachLive(_lateUpdaters,
                [this](Component* c) { Guard(c, "LateUpdate", [c] { c->LateUpdate(); }); });
}

void Scene::ApplicationQuit() {
    for (size_t i = 0; i < _components.size(); ++i) {
        Component* c = _components[i];
        if (!c || !c->_awoken || c->_destroyed) continue;
        Guard(c, "OnApplicationQuit", [c] { c->OnApplicationQuit(); });
    }
}

void Scene::ProcessDestroys() {
    double now = _services.time.time;
    std::vector<Ref<SceneObject>> due;
    for (auto& d : _destroys) {
        SceneObject* o = d.object.get();
        if (o && (o->_destroyPending || d.at <= now + kTimeSlack)) due.push_back(d.object);
    }
    std::erase_if(_destroys, [now](const TimedDestroy& d) {
        SceneObject* o = d.object.get();
        return !o || o->_destroyPending || d.at <= now + kTimeSlack;
    });
    for (auto& ref : due) {
        SceneObject* o = ref.get();  // a parent destroyed earlier took it along
        if (!o) continue;
        Teardown(o);
        Remove(o);
    }
    Compact();
}

void Scene::Teardown(SceneObject* object) {
    for (auto& child : object->_children) Teardown(child.get());
    for (auto& owned : object->_components) {
        Component* c = owned.get();
        if (c->_destroyed) continue;
        if (c->_enableCalled) {
            c->_enableCalled = false;
            Guard(c, "OnDisable", [c] { c->OnDisable(); });
        }
        if (c->_awoken) Guard(c, "OnDestroy", [c] { c->OnDestroy(); });
        c->_destroyed = true;
        if (_tearingDown) continue;  // sequences, tweens and lists all go at the end
        _sequences->StopAllOf(c);
        Unregister(c);
    }
    if (!_tearingDown) _tweens->Kill(object);
}

void Scene::Remove(SceneObject* object) {
    auto& from = object->_parent ? object->_parent->_children : _roots;
    auto it = std::find_if(from.begin(), from.end(),
                           [object](const auto& p) { return p.get() == object; });
    if (it == from.end()) return;
    std::unique_ptr<SceneObject> doomed = std::move(*it);
    from.erase(it);
    doomed.reset();
}

void Scene::Compact() {
    if (!_compact) return;
    _compact = false;
    _types.CloseGaps();  // every slot after a gap moves
    std::erase(_components, nullptr);
    for (HookList* hook : {&_fixedUpdaters, &_updaters, &_lateUpdaters})
        std::erase(hook->components, nullptr);
}

void Scene::ReserveComponents(size_t count) {
    // Never to the exact size: copies made in play would move the lists each time.
    auto makeRoom = [count](auto& list) {
        if (list.size() + count > list.capacity())
            list.reserve(std::max(list.size() + count, 2 * list.capacity()));
    };
    makeRoom(_components);
    _types.Reserve(count);
    for (HookList* hook : {&_fixedUpdaters, &_updaters, &_lateUpdaters}) makeRoom(hook->components);
}

void Scene::ReportFailure(const Component* component, const char* hook, const char* what) {
    std::string who = component ? component->TypeName() : "scene";
    if (component) who += " on " + component->object().Path();
    _services.log.Error(who + " (" + hook + "): " + what);
}

size_t Scene::ComponentCount() const {
    return static_cast<size_t>(std::count_if(_components.begin(), _components.end(),
                                             [](const Component* c) { return c != nullptr; }));
}

}  // namespace platform
