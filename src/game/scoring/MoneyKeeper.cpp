#include "game/scoring/MoneyKeeper.h"

#include <limits>

#include "game/common/SettingsKeys.h"
#include "platform/scene/TypeInfo.h"
#include "platform/store/SettingsStore.h"

namespace game {

void MoneyKeeper::Describe(platform::TypeBuilder<MoneyKeeper>& t) {
    t.Operation("IncreaseTest", &MoneyKeeper::IncreaseTest)
        .Operation("IncreaseTest2", &MoneyKeeper::IncreaseTest2)
        .Operation("DecreaseTest", &MoneyKeeper::DecreaseTest);
}

int32_t MoneyKeeper::Money() const {
    return store().GetInt(keys::kMoney);
}

void MoneyKeeper::SetMoney(int32_t value) {
    store().SetInt(keys::kMoney, value);
    OnMoneyChange();
    _money = value;
}

void MoneyKeeper::OnMoneyChange() {
    MoneyChange.Raise();
}

bool MoneyKeeper::IncreaseMoney(int32_t value) {
    // A balance past the 32-bit range would wrap negative and lose the player's
    // coins; it stays at the largest value instead.
    int64_t sum = static_cast<int64_t>(value) + Money();
    if (sum > std::numeric_limits<int32_t>::max()) sum = std::numeric_limits<int32_t>::max();
    if (sum < std::numeric_limits<int32_t>::min()) sum = std::numeric_limits<int32_t>::min();
    SetMoney(static_cast<int32_t>(sum));
    return true;
}

bool MoneyKeeper::DecreaseMoney(int32_t value) {
    int32_t balance = Money();
    if (balance < value) return false;
    SetMoney(static_cast<int32_t>(static_cast<int64_t>(balance) - value));
    return true;
}

void MoneyKeeper::IncreaseTest() {
    IncreaseMoney(1000);
}
void MoneyKeeper::IncreaseTest2() {
    IncreaseMoney(10000);
}

void MoneyKeeper::DecreaseTest() {
    // No check here: a development aid that may drive the balance below zero.
    SetMoney(static_cast<int32_t>(static_cast<int64_t>(Money()) - 1000));
}

}  // namespace game
