#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/collection/GolfStickDataHolder.h"
#include "game/collection/GolfStickItem.h"
#include "game/common/SettingsKeys.h"
#include "game/shop/PickStick.h"
#include "game/shop/ShopScene.h"
#include "game/shop/ShopTaps.h"
#include "support/GameTestContext.h"
#include "support/SceneFixture.h"

namespace stick_shop_test {
namespace {

using game::GolfSticksName;

const std::string kShop = "/Canvas/StickShop";

// Everything here reads the fixture's own context, and components are looked up on each call, so
// the helpers still work after a scene has been loaded again.
struct StickShop : ::testing::Test {
    support::GameTestContext ctx;

    void Open(int32_t money) {
        ctx.store().SetInt(game::keys::kMoney, money);
        support::LoadSceneJson(ctx, shopscene::Scene(shopscene::AllSkins(), {}));
        ctx.Frames(1);
        ReOpen();
    }
    // Opens the shop without touching the balance or the scene, for use after a reload or a close.
    void ReOpen() {
        ctx.Find<game::PickStick>()->Open();
        ctx.Frames(1);
    }
    platform::Button& B(const std::string& name) {
        return shopscene::ButtonAt(ctx, kShop + "/" + name);
    }
    /// The select buttons' selected looks, simple medium ultra, as "100".
    std::string Selected() {
        std::string out;
        for (const char* name : {"SelectSimple", "SelectMedium", "SelectUltra"})
            out += B(name).selected ? '1' : '0';
        return out;
    }
    int Purchases() {
        int n = 0;
        for (const auto& s : ctx.played()) n += s.clip == "purchase";
        return n;
    }
    int32_t money() { return ctx.store().GetInt(game::keys::kMoney); }
    game::GolfStickDataHolder& holder() { return *ctx.Find<game::GolfStickDataHolder>(); }
};

TEST_F(StickShop, BuyingWithExactlyThePriceLeavesNothingAndUnlocksSelect) {
    Open(3000);
    shopscene::Tap(ctx, kShop + "/BuyMedium");
    EXPECT_EQ(money(), 0);
    // The purchase is stored under the stick's name followed by "buy".
    EXPECT_EQ(ctx.store().GetInt("Mediumbuy"), 1);
    EXPECT_EQ(Purchases(), 1);
    EXPECT_TRUE(B("SelectMedium").interactable);
    // The purchase already moves the highlight to Medium, although the holder still reports Simple
    // just below.
    EXPECT_EQ(Selected(), "010");
    // The stick is not current until its select button is pressed.
    EXPECT_EQ(holder().GetCurrentStickIdByName(), GolfSticksName::Simple);
    shopscene::Tap(ctx, kShop + "/SelectMedium");
    EXPECT_EQ(holder().GetCurrentStickIdByName(), GolfSticksName::Medium);
    EXPECT_EQ(holder().CurrentStick().StickSettings().trajectoryPointsCount, 18);
}

TEST_F(StickShop, OneCoinShortChangesNothing) {
    Open(6999);
    shopscene::Tap(ctx, kShop + "/BuyUltra");
    EXPECT_EQ(money(), 6999);
    // The refusal must leave no key behind, since a stored purchase opens the stick on the next
    // load.
    EXPECT_FALSE(ctx.store().HasKey("Ultrabuy"));
    EXPECT_EQ(Purchases(), 0);
    EXPECT_FALSE(B("SelectUltra").interactable);
    EXPECT_TRUE(B("BuyUltra").interactable);
    EXPECT_EQ(Selected(), "100");
}

TEST_F(StickShop, ASecondPressOfTheBuyButtonNeverChargesAgain) {
    Open(20000);
    shopscene::Tap(ctx, kShop + "/BuyMedium");
    // The first purchase disables the button, so the second tap finds nothing to press. The direct
    // Click below skips the canvas, so there the shop itself has to refuse: 20000 - 3000 = 17000,
    // charged once.
    EXPECT_FALSE(B("BuyMedium").interactable);
    shopscene::Tap(ctx, kShop + "/BuyMedium");
    B("BuyMedium").Click();  // even a press that goes round the canvas
    EXPECT_EQ(money(), 17000);
    EXPECT_EQ(Purchases(), 1);
}

TEST_F(StickShop, ABoughtStickStartsOpenOnTheNextLoad) {
    Open(20000);
    shopscene::Tap(ctx, kShop + "/BuyUltra");
    // Loaded by hand, because Open would write a new balance over the 13000 left from 20000 -
    // 7000. The store belongs to the context and outlives the scene, so the purchase is still
    // there.
    support::LoadSceneJson(ctx, shopscene::Scene(shopscene::AllSkins(), {}));
    ctx.Frames(1);
    ReOpen();
    EXPECT_TRUE(B("SelectUltra").interactable);
    EXPECT_FALSE(B("BuyUltra").interactable);
    EXPECT_FALSE(B("SelectMedium").interactable);
    EXPECT_TRUE(B("BuyMedium").interactable);
    EXPECT_EQ(money(), 13000);
}

TEST_F(StickShop, EveryOpeningSelectsTheCurrentStick) {
    struct Case {
        int stored;  // -1: nothing stored
        const char* selected;
    };
    // With nothing stored the result is the same as for 0, the Simple stick.
    for (const Case& c : std::vector<Case>{{-1, "100"}, {0, "100"}, {1, "010"}, {2, "001"}}) {
        // Each case needs an empty store. The helpers read the fixture's context and not this one,
        // so the load and the digits are written out here.
        support::GameTestContext fresh;
        if (c.stored >= 0) fresh.store().SetInt(game::keys::kStickId, c.stored);
        support::LoadSceneJson(fresh, shopscene::Scene(shopscene::AllSkins(), {}));
        fresh.Frames(1);
        fresh.Find<game::PickStick>()->Open();
        fresh.Frames(1);
        std::string out;
        for (const char* name : {"SelectSimple", "SelectMedium", "SelectUltra"})
            out += shopscene::ButtonAt(fresh, kShop + "/" + name).selected ? '1' : '0';
        EXPECT_EQ(out, c.selected) << c.stored;
    }
    // A stick chosen elsewhere shows on the next opening.
    Open(0);
    // Closed before the change, so the highlight can only come from the next opening.
    ctx.Find<game::PickStick>()->Close();
    holder().SetCurrentStick(GolfSticksName::Ultra);
    ReOpen();
    EXPECT_EQ(Selected(), "001");
}

TEST_F(StickShop, AStoredStickOutsideTheThreeSelectsNothing) {
    ctx.ExpectErrorLog("no stick shop entry for the stored StickId 5");
    ctx.store().SetInt(game::keys::kStickId, 5);
    Open(0);
    EXPECT_EQ(Selected(), "000");
    EXPECT_FALSE(ctx.Errors().empty());
}

}  // namespace
}  // namespace stick_shop_test
