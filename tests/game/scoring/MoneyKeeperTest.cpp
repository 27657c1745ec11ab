/*
 * Checks that the coin balance, the settings store and the change event agree. The fixture puts
 * one keeper in a scene and listens to MoneyChange, counting the raises and noting the balance
 * seen during each. Tests seed a balance straight into the store, then spend or add through the
 * keeper and compare the result, the balance and the count.
 */
#include <gtest/gtest.h>

#include <limits>

#include "game/common/SettingsKeys.h"
#include "game/scoring/MoneyKeeper.h"
#include "platform/scene/Scene.h"
#include "support/GameTestContext.h"

namespace money_keeper_test {
namespace {

struct MoneyFixture : ::testing::Test {
    support::GameTestContext ctx;
    game::MoneyKeeper* keeper = nullptr;
    int changes = 0;
    std::vector<int> seenDuringRaise;

    void SetUp() override {
        ctx.Build([this](platform::Scene& s) {
            keeper = s.CreateObject("Money")->AddComponent<game::MoneyKeeper>();
        });
        keeper->MoneyChange.Add([this] {
            ++changes;
            seenDuringRaise.push_back(keeper->Money());
        });
    }
    // Goes to the store and not through the keeper, which picks the new value up on its next read.
    void SetBalance(int32_t value) { ctx.store().SetInt(game::keys::kMoney, value); }
};

TEST_F(MoneyFixture, AbsentKeyReadsZeroAndRefusesAnyPrice) {
    EXPECT_EQ(keeper->Money(), 0);
    EXPECT_FALSE(keeper->DecreaseMoney(1));
    EXPECT_EQ(changes, 0);
    // Neither the read nor the refused payment may create the key as a side effect.
    EXPECT_FALSE(ctx.store().HasKey(game::keys::kMoney));
}

TEST_F(MoneyFixture, DecreaseRefusesOnlyWhenTheBalanceIsBelowThePrice) {
    struct Case {
        int32_t balance, price;
        bool paid;
        int32_t after;
    };
    for (Case c :
         {Case{5000, 5000, true, 0}, Case{4999, 5000, false, 4999}, Case{6000, 2500, true, 3500}}) {
        SetBalance(c.balance);
        // Cleared after seeding, so that the count covers this payment alone.
        changes = 0;
        EXPECT_EQ(keeper->DecreaseMoney(c.price), c.paid) << c.balance << " - " << c.price;
        EXPECT_EQ(keeper->Money(), c.after);
        EXPECT_EQ(changes, c.paid ? 1 : 0);
    }
}

TEST_F(MoneyFixture, EveryChangeWritesTheStoreBeforeRaising) {
    EXPECT_TRUE(keeper->IncreaseMoney(250));
    EXPECT_TRUE(keeper->IncreaseMoney(0));  // still written and announced
    EXPECT_EQ(changes, 2);
    // The listener reads the balance from inside the raise. A raise before the write would have
    // recorded 0 first.
    EXPECT_EQ(seenDuringRaise, (std::vector<int>{250, 250}));
    EXPECT_EQ(ctx.store().GetInt(game::keys::kMoney), 250);
}

TEST_F(MoneyFixture, IncreaseSaturatesInsteadOfWrappingNegative) {
    const int32_t top = std::numeric_limits<int32_t>::max();
    // Ten below the top, so adding 2500 would leave the int32_t range. The balance stops at the
    // maximum and the call still returns true.
    SetBalance(top - 10);
    EXPECT_TRUE(keeper->IncreaseMoney(2500));
    EXPECT_EQ(keeper->Money(), top);
    EXPECT_TRUE(keeper->IncreaseMoney(top));
    EXPECT_EQ(keeper->Money(), top);
}

TEST_F(MoneyFixture, DecreaseTestMayGoBelowZero) {
    SetBalance(500);
    // Takes 1000 with no balance check, unlike DecreaseMoney: 500 - 1000 = -500. IncreaseTest adds
    // the same 1000 back.
    keeper->DecreaseTest();
    EXPECT_EQ(keeper->Money(), -500);
    keeper->IncreaseTest();
    EXPECT_EQ(keeper->Money(), 500);
}

}  // namespace
}  // namespace money_keeper_test
