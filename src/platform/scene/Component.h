#pragma once
#include <cstdint>

#include "platform/core/Tracked.h"
#include "platform/scene/TypeInfoFwd.h"

namespace platform {

class AdSdk;
class AdUnitIds;
class Calendar;
class Collider;
class Input;
class Log;
class PhysicsWorld;
class Random;
class Scene;
class SceneHost;
class SceneObject;
class Sequence;
class SequenceHandle;
class SettingsStore;
class Sharing;
class Tweens;
class AudioSystem;
class Haptics;
struct Time;

/// Gives a component type its scene name, for the registry, the start-up order, the
/// advert units and the log: SKYPUTT_COMPONENT(Ball) names it as the class is named;
/// SKYPUTT_COMPONENT(TimeMultiplierPresenter, "TimeMultiplayerPresenter") keeps the
/// name the scene files (and the saves and logs made from them) already use.
#define SKYPUTT_COMPONENT(...)                                                            \
    SKYPUTT_COMPONENT_PICK(__VA_ARGS__, SKYPUTT_COMPONENT_NAMED, SKYPUTT_COMPONENT_PLAIN) \
    (__VA_ARGS__)
#define SKYPUTT_COMPONENT_PICK(first, second, chosen, ...) chosen
#define SKYPUTT_COMPONENT_PLAIN(Class) SKYPUTT_COMPONENT_NAMED(Class, #Class)
#define SKYPUTT_COMPONENT_NAMED(Class, sceneName)       \
    using NamedComponent = Class;                       \
    static constexpr const char* kTypeName = sceneName; \
    const char* TypeName() const override {             \
        return kTypeName;                               \
    }

/// Game code attached to a scene object. The runtime calls the hooks in a fixed
/// order (see Engine::Frame); a failure thrown from any hook is caught, logged with
/// the component's name, and the frame goes on.
class Component : public Tracked {
public:
    ~Component() override = default;
    virtual const char* TypeName() const = 0;

    SceneObject& object() const { return *_object; }
    Scene& scene() const;

    bool enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// Enabled and on an object that is active in the hierarchy.
    bool isActiveAndEnabled() const;

    /// Called once when the component's object first exists in an active scene.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    /// Called once, before the first Update, when the component is first active.
    virtual void Start() {}
    // The frame hooks left as they are mark themselves idle when called, so the
    // scene calls only the components that do something in them.
    virtual void Update() { _idleHooks |= kIdleUpdate; }
    /// Called on every physics step, before the world is stepped.
    virtual void FixedUpdate() { _idleHooks |= kIdleFixedUpdate; }
    virtual void LateUpdate() { _idleHooks |= kIdleLateUpdate; }
    /// Called after a physics step when this object's collider began touching another.
    virtual void OnCollisionEnter(Collider& /*other*/) {}
    /// Called after a physics step when a collider entered this object's trigger.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnDestroy() {}
    virtual void OnApplicationQuit() {}

    /// Starts a timed sequence on this component; it ends when the component's
    /// object is deactivated or destroyed.
    SequenceHandle StartSequence(Sequence sequence);

    /// The scene's single component of type T (the first one found), or null
    /// (defined with the scene, in Scene.h).
    template <class T>
    T* FindObjectOfType() const;

    /// Start-up rank: lower ranks start first (see content's start-up order).
    int startOrder = 0;

    bool awoken() const { return _awoken; }
    bool started() const { return _started; }

protected:
    const Time& time() const;
    Input& input() const;
    SettingsStore& store() const;
    Random& random() const;
    Log& log() const;
    Tweens& tweens() const;
    PhysicsWorld& physics() const;
    AudioSystem& audio() const;
    Haptics& haptics() const;
    /// The advertising SDK in use (the runtime may swap it between calls).
    AdSdk& ads() const;
    AdUnitIds& adUnits() const;
    /// Today's UTC day, or the day the run is fixed to.
    const Calendar& calendar() const;
    /// Hands a text to the host's clipboard or share sheet.
    Sharing& sharing() const;
    /// The runtime hosting the scene, for what only it can do (a scene reload).
    SceneHost& host() const;

private:
    friend class SceneObject;
    friend class Scene;
    SceneObject* _object = nullptr;
    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
    bool _enableCalled = false;  // OnEnable ran and OnDisable has not
    bool _startQueued = false;
    bool _destroyed = false;
    static constexpr uint8_t kIdleUpdate = 1, kIdleFixedUpdate = 2, kIdleLateUpdate = 4;
    uint8_t _idleHooks = 0;  // the frame hooks this type does not override
};

}  // namespace platform
