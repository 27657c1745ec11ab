#pragma once
#include <cstdint>
#include <string>

#include "game/collection/GolfSticksName.h"
#include "platform/core/Ref.h"
#include "platform/scene/TypeInfoFwd.h"

namespace platform {
class Button;
}

namespace game {

class BuySound;
class GolfStickDataHolder;
class MoneyKeeper;

/// One entry of the stick shop, edited with the scene: the stick, its select
/// and buy buttons and its price. The shop hands it the holder, the balance and
/// the purchase sound with Init.
struct StickPresentersItem {
    GolfSticksName name = GolfSticksName::Simple;
    /// Makes the stick current; interactable once the stick may be used.
    platform::Ref<platform::Button> select;
    platform::Ref<platform::Button> buyButton;
    /// A second buy control; the shop only disables it once the stick is bought.
    platform::Ref<platform::Button> buyAnother;
    /// The price in coins.
    int32_t cost = 0;

    platform::Ref<GolfStickDataHolder> _holder;
    platform::Ref<MoneyKeeper> _moneyKeeper;
    platform::Ref<BuySound> _sound;

    /// Keeps the three references; a bought stick gets its select button
    /// opened and its buy buttons closed.
    void Init(GolfStickDataHolder& holder, MoneyKeeper& money, BuySound* sound);
    void SetSelectedListener();
    void SetBuyListener();
    /// The settings-store key of the bought flag ("Mediumbuy").
    std::string KeyBuy() const;
    /// The bought flag: the low 16 bits of the stored value; 1 means bought.
    int16_t buying() const;

    /// The scene fields of the record.
    static void Describe(platform::TypeBuilder<StickPresentersItem>& t);

private:
    void OnButtonClick();
    void OnBuyStick();
};

}  // namespace game
