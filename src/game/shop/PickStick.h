#pragma once
#include <vector>

#include "game/shop/ShopScreen.h"
#include "game/shop/StickPresentersItem.h"
#include "platform/core/Ref.h"
#include "platform/scene/Component.h"

namespace game {

class BuySound;
class GolfStickDataHolder;
class MoneyKeeper;

/// The stick shop: an entry per stick with its select button and, for the two
/// sticks on sale, a buy button. Every opening shows the current stick's entry
/// selected; the sticks themselves turn on show in `display`.
class PickStick : public platform::Component {
public:
    SKYPUTT_COMPONENT(PickStick)

    /// Authored: the purchase sound.
    platform::Ref<BuySound> _sound;
    StickPresentersItem simple;
    StickPresentersItem medium;
    StickPresentersItem ultra;
    /// Authored: the turning sticks, shown while the shop is open.
    platform::Ref<platform::SceneObject> display;
    /// Authored, may be empty: what the shop hides while it is shown.
    CoveredScreens covers;

    /// Finds the stick holder and the balance.
    void Awake() override;
    /// Every opening: the current stick's entry is selected.
    void OnEnable() override;
    void OnDisable() override;
    /// The first opening: the entries get their references and handlers.
    void Start() override;

    /// Shows the shop (the start screen's button).
    void Open();
    /// Hides it.
    void Close();

    /// The scene fields and the operations a button may call.
    static void Describe(platform::TypeBuilder<PickStick>& t);

private:
    void ShowCurrent();
    void ShowDisplay(bool shown);

    platform::Ref<GolfStickDataHolder> holder;
    platform::Ref<MoneyKeeper> money;
};

}  // namespace game
