#include "game/shop/BuyBallsMenu.h"

#include <stdexcept>

#include "game/collection/BallOpeners.h"
#include "game/collection/BallsHolder.h"
#include "game/shop/DropInClip.h"
#include "game/shop/ShopScreen.h"
#include "platform/core/Ref.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Tweens.h"
#include "platform/scene/TypeInfo.h"
#include "platform/sequence/Sequence.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"

namespace game {

namespace {

/// Where the panel waits below the screen, and where the side buttons start.
constexpr float kHiddenY = -1500.0f;
constexpr glm::vec2 kBuyRandomStart{-500.0f, 300.0f};
constexpr glm::vec2 kWatchStart{500.0f, 300.0f};
constexpr float kBuyRandomX = -300.0f;
constexpr float kWatchX = 300.0f;
constexpr float kSideDelay = 1.4f;

void RectAt(platform::Button& button, glm::vec2 at) {
    auto* rect = button.object().GetComponent<platform::RectTransform>();
    // A button without a rectangle is an authoring mistake, so it is reported with its scene path
    // instead of being skipped.
    if (!rect) throw std::logic_error(button.object().Path() + " has no rectangle");
    rect->SetAnchoredPosition(at);
}

/// The local x of `object` to `x`, read from where it is when the tween begins.
void LocalMoveX(platform::Tweens& tweens, platform::SceneObject& object, float x, float delay) {
    // Both lambdas share this value: the first fills it when the tween begins, the second reads it
    // at each step. From -500 to -300, t = 0.5 gives -400.
    auto from = std::make_shared<float>(0.0f);
    platform::SceneObject* o = &object;
    tweens
        .Run(
            o, 1.0f, [o, from] { *from = o->localPosition.x; },
            [o, from, x](float t) { o->localPosition.x = *from + (x - *from) * t; })
        .SetEase(platform::Ease::OutBounce)
        .SetDelay(delay);
}

}  // namespace

void BuyBallsMenu::Describe(platform::TypeBuilder<BuyBallsMenu>& t) {
    t.Field("_whatchByMoney", &BuyBallsMenu::_watchByMoney)
        .Field("_buyRandom", &BuyBallsMenu::_buyRandom)
        .Field("CloseButton", &BuyBallsMenu::CloseButton)
        .Field("selfRect", &BuyBallsMenu::selfRect)
        .Field("ballButtons", &BuyBallsMenu::ballButtons)
        .Field("_openers", &BuyBallsMenu::_openers)
        .Field("holder", &BuyBallsMenu::holder)
        .Field("covers", &BuyBallsMenu::covers)
        .Operation("Open", &BuyBallsMenu::Open)
        .Operation("Disable", &BuyBallsMenu::Disable);
}

void BuyBallsMenu::OnEnable() {
    ShowCovered(covers, false);
    selfRect->SetAnchoredPosition({0.0f, kHiddenY});
    RectAt(*_buyRandom, kBuyRandomStart);
    RectAt(*_watchByMoney, kWatchStart);
    CloseButton->object().SetPosition({0.0f, 3000.0f, 0.0f});
    platform::SceneObject& panel = selfRect->object();
    platform::Ref<DropInClip> clip = CloseButton;
    tweens()
        .LocalMove(panel, glm::vec3(0.0f), 2.0f)
        .SetEase(platform::Ease::OutBounce)
        .OnComplete([clip] {
            if (clip) clip->Play();
        });
    LocalMoveX(tweens(), _buyRandom->object(), kBuyRandomX, kSideDelay);
    LocalMoveX(tweens(), _watchByMoney->object(), kWatchX, kSideDelay);
    StartSequence(SetUp());
}

void BuyBallsMenu::Start() {
    StartSequence(SetUp());
    // Added in Start and not in OnEnable, which runs on every showing and would add the handler
    // again each time.
    _openers->OpenBallEvent.Add(this, &BuyBallsMenu::RefreshOpened);
}

void BuyBallsMenu::OnDisable() {
    ShowCovered(covers, true);
}

void BuyBallsMenu::OnDestroy() {
    if (_openers) _openers->OpenBallEvent.Remove(this, &BuyBallsMenu::RefreshOpened);
}

void BuyBallsMenu::Open() {
    object().SetActive(true);
}

void BuyBallsMenu::Disable() {
    platform::SceneObject* panel = &selfRect->object();
    // The panel is deactivated when the tween completes; doing it right away would cut off the 0.8
    // s slide.
    tweens()
        .LocalMove(*panel, glm::vec3(0.0f, kHiddenY, 0.0f), 0.8f)
        .SetEase(platform::Ease::InBack)
        .OnComplete([panel] { panel->SetActive(false); });
}

platform::Sequence BuyBallsMenu::SetUp() {
    co_await platform::WaitSeconds(0.1);
    // Each showing fills the list afresh; without the clear, the duplicate check below would
    // reject the entries left by the previous run.
    _ballButtonsDictionary.clear();
    for (const BallButton& entry : ballButtons) {
        // Lookups stop at the first match, so a second button for the same skin would never be
        // unlocked; it is refused here instead.
        for (const auto& [name, button] : _ballButtonsDictionary)
            if (name == entry.Name)
                throw std::invalid_argument("two ball shop buttons for " + BallsNameText(name));
        _ballButtonsDictionary.emplace_back(entry.Name, entry.Button);
    }
    RefreshOpened();
    ShowCurrent();
    // The first showing runs this sequence twice, from OnEnable and from Start. The flag lets one
    // run add the handlers, so a click selects its skin once.
    if (!isListenrsSet) {
        for (const BallButton& entry : ballButtons) {
            const BallsName name = entry.Name;
            platform::Ref<BallsHolder> target = holder;
            platform::Ref<platform::Button> pressed = entry.Button;
            entry.Button->onClick.Add(
                [target, name, pressed] {
                    target->SetCurrentBall(name);
                    // The skin in use shows its selected look, as a pressed button would.
                    if (pressed) UiSelection::Select(*pressed);
                },
                this);
        }
    }
    isListenrsSet = true;
}

// Throws when the skin has no entry, so RefreshOpened requires a button for each opened skin.
// ShowCurrent walks the list itself because a missing button is allowed there.
platform::Button& BuyBallsMenu::ButtonOf(BallsName name) const {
    for (const auto& [key, button] : _ballButtonsDictionary)
        if (key == name) return *button;
    throw std::out_of_range("the ball shop has no button for " + BallsNameText(name));
}

void BuyBallsMenu::ShowCurrent() {
    // Only a skin with a button shows; the current one may have none.
    for (const auto& [name, button] : _ballButtonsDictionary)
        if (name == holder->GetCurrentBallIdByName()) UiSelection::Select(*button);
}

void BuyBallsMenu::RefreshOpened() {
    // The shop only ever opens buttons: closed skins are authored not interactable.
    for (BallsName name : _openers->OpenedBalls()) ButtonOf(name).interactable = true;
}

}  // namespace game
