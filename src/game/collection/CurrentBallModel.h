#pragma once
#include "platform/core/Ref.h"
#include "platform/scene/Component.h"

namespace game {

class BallsHolder;

/// Puts a copy of the current skin's model under its own object, and swaps it
/// whenever the current skin changes. Only the look changes: the ball's body
/// and collider are elsewhere and never touched.
class CurrentBallModel : public platform::Component {
public:
    SKYPUTT_COMPONENT(CurrentBallModel)

    /// Authored: the holder of the skins.
    platform::Ref<BallsHolder> _holder;

    /// Listens to the holder and puts on the current skin.
    void Start() override;
    /// Stops listening.
    void OnDestroy() override;

    /// The scene fields of the component.
    static void Describe(platform::TypeBuilder<CurrentBallModel>& t);

private:
    void OnBallChange();
};

}  // namespace game
