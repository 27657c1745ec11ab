#include "platform/scene/Component.h"

#include "platform/core/Engine.h"
#include "platform/sequence/SequenceRunner.h"

namespace platform {

Engine& Component::engine() const {
    return scene().engine();
}

void Component::SetEnabled(bool enabled) {
    if (enabled == _enabled) return;
    _enabled = enabled;
    if (!_object->activeInHierarchy() || !_awoken) return;
    if (enabled) {
        scene().Enable(this);
    } else if (_enableCalled) {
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
    return scene().sequences().Start(this, std::move(sequence));
}

const Time& Component::time() const {
    return engine().time();
}
Input& Component::input() const {
    return engine().input();
}
SettingsStore& Component::store() const {
    return engine().store();
}
Random& Component::random() const {
    return engine().random();
}
Log& Component::log() const {
    return engine().log();
}
Tweens& Component::tweens() const {
    return scene().tweens();
}
PhysicsWorld& Component::physics() const {
    return scene().physics();
}
AudioSystem& Component::audio() const {
    return engine().audio();
}

Haptics& Component::haptics() const {
    return engine().haptics();
}

}  // namespace platform
