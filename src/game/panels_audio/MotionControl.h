#pragma once
#include "platform/core/Ref.h"
#include "platform/scene/Component.h"

namespace game {

/// The reduce-motion switch below the drag's sensitivity: keeps the choice
/// under "ReduceMotion" (1 calm, 0 full motion; a player who never pressed it
/// has what the device asks for, else full motion) and shows its marker, the
/// crossed-out "MOTION", while motion is reduced. The button calls OnMotionClick.
/// The calmed animations read the switch when they begin, so a change shows
/// from the next title, landing or panel on.
class MotionControl : public platform::Component {
public:
    SKYPUTT_COMPONENT(MotionControl)

    /// Authored: shown while motion is reduced.
    platform::Ref<platform::SceneObject> motionCalm;

    /// Shows the stored choice.
    void Start() override;
    /// The motion button: calm when full, full when calm.
    void OnMotionClick();

    static void Describe(platform::TypeBuilder<MotionControl>& t);

private:
    void Show();
};

}  // namespace game
