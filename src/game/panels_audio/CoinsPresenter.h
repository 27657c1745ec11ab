#pragma once
#include "platform/core/Ref.h"
#include "platform/scene/Component.h"

namespace platform {
class Text;
}

namespace game {

class MoneyKeeper;

/// Shows the coin balance on a label and counts to every new balance over 1.5 s,
/// starting from the number shown at that moment.
class CoinsPresenter : public platform::Component {
public:
    SKYPUTT_COMPONENT(CoinsPresenter)

    /// How long a count takes.
    static constexpr float kCountSeconds = 1.5f;

    /// Authored: the label.
    platform::Ref<platform::Text> text;

    /// Finds the balance, counts once and follows every change.
    void Start() override;
    void OnDestroy() override;

    /// The scene fields of the component.
    static void Describe(platform::TypeBuilder<CoinsPresenter>& t);

private:
    void Count();

    platform::Ref<MoneyKeeper> money;
};

}  // namespace game
