#pragma once
#include <utility>
#include <vector>

#include "game/shop/BallButton.h"
#include "game/shop/ShopScreen.h"
#include "platform/core/Ref.h"
#include "platform/scene/Component.h"
#include "platform/sequence/Sequence.h"

namespace platform {
class Button;
class RectTransform;
}  // namespace platform

namespace game {

class BallOpeners;
class BallsHolder;
class DropInClip;

/// The ball shop: a panel that bounces up onto the screen with one button per
/// skin (open skins can be pressed and select their skin), a random-unlock
/// button and a watch-an-advert button that slide in from the sides, and a
/// close button that drops in once the panel has arrived.
class BuyBallsMenu : public platform::Component {
public:
    SKYPUTT_COMPONENT(BuyBallsMenu)

    /// Authored: the watch-an-advert-for-coins button; the shop only moves it.
    platform::Ref<platform::Button> _watchByMoney;
    /// Authored: the random-unlock button; the shop only moves it.
    platform::Ref<platform::Button> _buyRandom;
    /// Authored: the close button's clip, played when the panel has arrived.
    platform::Ref<DropInClip> CloseButton;
    /// Authored: the panel's own rectangle.
    platform::Ref<platform::RectTransform> selfRect;
    /// Authored: one per skin.
    std::vector<BallButton> ballButtons;
    platform::Ref<BallOpeners> _openers;
    platform::Ref<BallsHolder> holder;
    /// Authored, may be empty: what the shop hides while it is shown.
    CoveredScreens covers;
    /// Whether the skin buttons' click handlers were added (once per scene load).
    bool isListenrsSet = false;

    /// Every showing: the slide-in, then the set-up after 0.1 s.
    void OnEnable() override;
    /// The first showing: the set-up once more, and the refresh on every unlock.
    void Start() override;
    /// Hidden: the covered screen comes back.
    void OnDisable() override;
    void OnDestroy() override;

    /// Shows the shop (the start screen's button).
    void Open();
    /// Slides the panel out and hides it.
    void Disable();

    /// The scene fields and the operations a button may call.
    static void Describe(platform::TypeBuilder<BuyBallsMenu>& t);

private:
    platform::Sequence SetUp();
    void RefreshOpened();
    void ShowCurrent();
    platform::Button& ButtonOf(BallsName name) const;

    std::vector<std::pair<BallsName, platform::Ref<platform::Button>>> _ballButtonsDictionary;
};

}  // namespace game
