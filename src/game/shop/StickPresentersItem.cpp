#include "game/shop/StickPresentersItem.h"

#include <string>

#include "game/collection/GolfStickDataHolder.h"
#include "game/panels_audio/BuySound.h"
#include "game/scoring/MoneyKeeper.h"
#include "game/shop/ShopScreen.h"
#include "platform/scene/TypeInfo.h"
#include "platform/ui/Button.h"

namespace game {

void StickPresentersItem::Describe(platform::TypeBuilder<StickPresentersItem>& t) {
    t.Field("name", &StickPresentersItem::name)
        .Field("select", &StickPresentersItem::select)
        .Field("buyButton", &StickPresentersItem::buyButton)
        .Field("buyAnother", &StickPresentersItem::buyAnother)
        .Field("cost", &StickPresentersItem::cost);
}

std::string StickPresentersItem::KeyBuy() const {
    return StickBoughtKey(name);
}

int16_t StickPresentersItem::buying() const {
    return _holder->BoughtFlag(name);
}

void StickPresentersItem::Init(GolfStickDataHolder& holder, MoneyKeeper& money, BuySound* sound) {
    _holder = &holder;
    _moneyKeeper = &money;
    _sound = sound;
    // Only a flag of exactly 1 counts as bought; with any other value the buttons keep their
    // present state.
    if (buying() != 1) return;
    select->interactable = true;
    if (buyButton) buyButton->interactable = false;
    if (buyAnother) buyAnother->interactable = false;
}

void StickPresentersItem::SetSelectedListener() {
    // The handler captures this entry's address, so the entry must not move while the button can
    // still be pressed.
    select->onClick.Add([this] { OnButtonClick(); });
}

void StickPresentersItem::SetBuyListener() {
    buyButton->onClick.Add([this] { OnBuyStick(); });
}

void StickPresentersItem::OnButtonClick() {
    _holder->SetCurrentStick(name);
    UiSelection::Select(*select);
}

void StickPresentersItem::OnBuyStick() {
    // Payment comes first: when it is refused, nothing is unlocked, played or stored.
    if (!_moneyKeeper->DecreaseMoney(cost)) return;
    if (_sound) _sound->Play();
    select->interactable = true;
    UiSelection::Select(*select);
    _holder->SetBoughtFlag(name, 1);
    // Closed at once, so a second press can never charge again.
    buyButton->interactable = false;
    if (buyAnother) buyAnother->interactable = false;
}

}  // namespace game
