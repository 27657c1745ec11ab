#pragma once
#include "game/collection/GolfSticksName.h"
#include "platform/core/Ref.h"
#include "platform/scene/Component.h"

namespace game {

class GolfStickDataHolder;

/// Shows the current stick in a display of three objects, one per stick. It polls
/// the stored stick once a frame rather than listening, so it follows a change
/// within one frame.
class RotatorPresenter : public platform::Component {
public:
    SKYPUTT_COMPONENT(RotatorPresenter)

    /// The stick shown at present.
    GolfSticksName last = GolfSticksName::Simple;
    /// Authored: the display object of each stick.
    platform::Ref<platform::SceneObject> simple;
    platform::Ref<platform::SceneObject> medium;
    platform::Ref<platform::SceneObject> ultra;

    /// Finds the holder and shows the simple stick.
    void Start() override;
    /// Switches the display when the stored stick differs from the one shown.
    void Update() override;

    /// The scene fields of the presenter.
    static void Describe(platform::TypeBuilder<RotatorPresenter>& t);

private:
    void Show(GolfSticksName name);
    platform::SceneObject& ObjectOf(GolfSticksName name) const;

    platform::Ref<GolfStickDataHolder> _holder;
};

}  // namespace game
