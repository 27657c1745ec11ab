#pragma once
#include <cstdint>

#include "platform/core/Event.h"
#include "platform/scene/Component.h"

namespace game {

/// Owns the coin balance, which lives in the settings store under "Money".
class MoneyKeeper : public platform::Component {
public:
    SKYPUTT_COMPONENT(MoneyKeeper)

    /// Raised after every change of the balance.
    platform::Event<> MoneyChange;

    /// The stored balance; 0 when absent.
    int32_t Money() const;
    /// Adds to the balance; a sum past the 32-bit range stays at the largest value.
    bool IncreaseMoney(int32_t value);
    /// Pays `value`; false and no change when the balance is below it.
    bool DecreaseMoney(int32_t value);
    // Development aids for scene buttons.
    void IncreaseTest();
    void DecreaseTest();

    static void Describe(platform::TypeBuilder<MoneyKeeper>& t);

protected:
    virtual void OnMoneyChange();

private:
    void SetMoney(int32_t value);
    void IncreaseTest2();

    int32_t _money = 0;
};

}  // namespace game
