#include "platform/scene/Component.h"

#include "platform/core/Time.h"
#include "platform/scene/Scene.h"
#include "platform/sequence/Sequence.h"
#include "platform/sequence/SequenceRunner.h"

namespace platform {

Scene& Component::scene() const {
    return _object->scene();
}

bool Component::isActiveAndEnabled() const {
    return _enabled && _object->activeInHierarchy();
}

void Component::SetEnabled(bool enabled) {
    if (enabled == _enabled) return;
    _enabled = enabled;
    // On an inactive object or before Awake only the flag changes; Scene::WakeComponent reads it
    // later and enables the component then.
    if (!_object->activeInHierarchy() || !_awoken) return;
    if (enabled) {
        scene().Enable(this);
    } else if (_enableCalled) {
        // Cleared before the hook runs, so a teardown started inside OnDisable does not call it
        // again.
        _enableCalled = false;
        scene().Guard(this, "OnDisable", [this] { OnDisable(); });
    }
}

SequenceHandle Component::StartSequence(Sequence sequence) {
    if (!_object->activeInHierarchy()) {
        // Like the engine we model: a sequence cannot start on an inactive object.
        throw std::runtime_error(std::string("cannot start a sequence on inactive ") +
                                 _object->Path());
    }
    return scene().sequences().Start(this, TypeName(), std::move(sequence));
}

const Time& Component::time() const {
    return scene().services().time;
}
Input& Component::input() const {
    return scene().services().input;
}
SettingsStore& Component::store() const {
    return scene().services().store;
}
Random& Component::random() const {
    return scene().services().random;
}
Log& Component::log() const {
    return scene().services().log;
}
Tweens& Component::tweens() const {
    return scene().tweens();
}
PhysicsWorld& Component::physics() const {
    return scene().physics();
}
AudioSystem& Component::audio() const {
    return scene().services().audio;
}
Haptics& Component::haptics() const {
    return scene().services().haptics;
}
AdSdk& Component::ads() const {
    return *scene().services().ads;
}
AdUnitIds& Component::adUnits() const {
    return scene().services().adUnits;
}
const Calendar& Component::calendar() const {
    return scene().services().calendar;
}
Sharing& Component::sharing() const {
    return scene().services().sharing;
}
SceneHost& Component::host() const {
    return scene().services().host;
}

}  // namespace platform
