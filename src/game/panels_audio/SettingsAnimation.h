#pragma once
#include "platform/core/Ref.h"
#include "platform/scene/Component.h"
#include "platform/scene/Tweens.h"

#include <vector>

namespace game {

/// The settings button's pop-out: a press grows the button's own rectangle
/// downward to uncover the music switch (and the effects, vibration, drag
/// sensitivity and motion switches below it, when the scene has them), one switch taller for each,
/// and the next press folds it away. Each press reverses at once, even in the
/// middle of the other's tweens.
class SettingsAnimation : public platform::Component {
public:
    SKYPUTT_COMPONENT(SettingsAnimation)

    /// Authored: shown while the pop-out is open (a backdrop that closes it).
    platform::Ref<platform::SceneObject> Back;
    /// Authored: the music switch inside the pop-out.
    platform::Ref<platform::SceneObject> music;
    /// Authored, may be left out: the sound effects switch below the music switch.
    platform::Ref<platform::SceneObject> effects;
    /// Authored, may be left out: the vibration switch.
    platform::Ref<platform::SceneObject> vibration;
    /// Authored, may be left out: the drag sensitivity switch.
    platform::Ref<platform::SceneObject> sensitivity;
    /// Authored, may be left out: the reduce-motion switch, the last.
    platform::Ref<platform::SceneObject> motion;
    /// The button's height when closed, and what each switch adds to it open.
    static constexpr float kClosedHeight = 100.0f;
    static constexpr float kSwitchHeight = 100.0f;

    /// Open or closed; every scene load starts closed.
    bool opened = false;

    /// The settings button: opens when closed, closes when open.
    void Play();

    static void Describe(platform::TypeBuilder<SettingsAnimation>& t);

private:
    void Open();
    void Close();
    /// Tweens the size of the button's own rectangle.
    platform::TweenHandle Resize(float height, float duration);
    /// The switches the pop-out shows: music, then effects, vibration, sensitivity and motion.
    std::vector<platform::SceneObject*> Switches() const;
};

}  // namespace game
