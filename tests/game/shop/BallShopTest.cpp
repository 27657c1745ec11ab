#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "game/collection/BallOpeners.h"
#include "game/collection/BallsHolder.h"
#include "game/common/SettingsKeys.h"
#include "game/shop/BuyBallsMenu.h"
#include "game/shop/ShopScene.h"
#include "game/shop/ShopTaps.h"
#include "game/shop/UnlockRandom.h"
#include "platform/core/Random.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Scene.h"
#include "support/GameTestContext.h"
#include "support/SceneFixture.h"

namespace ball_shop_test {
namespace {

using game::BallsName;

// Prefix of the scene paths below; the names after it come from the scene text.
const std::string kShop = "/Canvas/BallShop";

/// The shop scene with a balance and an unlock record, the shop opened and set up.
void OpenShop(support::GameTestContext& ctx, int32_t money, int32_t record, uint64_t seed = 1) {
    ctx.engine().random().Seed(seed);
    ctx.store().SetInt(game::keys::kMoney, money);
    ctx.store().SetInt(game::keys::kBallOpen, record);
    support::LoadSceneJson(ctx, shopscene::Scene(shopscene::AllSkins(), shopscene::AllSkins()));
    ctx.Frames(1);
    ctx.Find<game::BuyBallsMenu>()->Open();
    ctx.Frames(1);
}

platform::Button& Skin(support::GameTestContext& ctx, BallsName name) {
    return shopscene::ButtonAt(ctx, kShop + "/Skin" + game::BallsNameText(name));
}

/// The skins whose shop button can be pressed, by number.
std::set<int> Pressable(support::GameTestContext& ctx) {
    std::set<int> out;
    // Looks up a button for every skin number, so it suits only scenes built with all ten buttons.
    for (int id = 0; id < game::kBallsNameCount; ++id)
        if (Skin(ctx, static_cast<BallsName>(id)).interactable) out.insert(id);
    return out;
}

int Purchases(support::GameTestContext& ctx) {
    int n = 0;
    // Counts all plays since the context was made, so a test that wants one purchase needs a fresh
    // context.
    for (const auto& s : ctx.played()) n += s.clip == "purchase";
    return n;
}

struct BallShop : ::testing::Test {
    support::GameTestContext ctx;

    int32_t money() { return ctx.store().GetInt(game::keys::kMoney); }
    int32_t record() { return ctx.store().GetInt(game::keys::kBallOpen); }
    // An empty name means the shop panel itself. Positions are local, so the children's values do
    // not change while the panel slides.
    glm::vec3 At(const std::string& child) {
        return ctx.scene().Find(kShop + (child.empty() ? "" : "/" + child))->localPosition;
    }
};

TEST_F(BallShop, OpeningEnablesTheOpenSkinsAfterATenthOfASecond) {
    OpenShop(ctx, 0, 1001);
    // One frame after opening, even the open skins are still disabled; the refresh comes after the
    // delay.
    EXPECT_TRUE(Pressable(ctx).empty());
    ctx.Simulate(0.1);
    EXPECT_EQ(Pressable(ctx), (std::set<int>{0, 3}));
}

TEST_F(BallShop, ThePanelBouncesUpTheSideButtonsSlideInAndTheCloseButtonDrops) {
    OpenShop(ctx, 0, 1);
    EXPECT_LT(At("").y, -1000.0f);
    EXPECT_FLOAT_EQ(At("Random").x, -500.0f);
    EXPECT_FLOAT_EQ(At("Watch").x, 500.0f);
    // Read in world space, unlike the others. The button starts high above and ends at the local
    // target (420, 820) given in the scene.
    EXPECT_GT(ctx.scene().Find(kShop + "/Close")->position().y, 2000.0f);
    ctx.Simulate(2.6);
    EXPECT_NEAR(At("").y, 0.0f, 1e-3f);
    EXPECT_NEAR(At("Random").x, -300.0f, 1e-3f);
    EXPECT_NEAR(At("Watch").x, 300.0f, 1e-3f);
    EXPECT_NEAR(At("Close").x, 420.0f, 1e-3f);
    EXPECT_NEAR(At("Close").y, 820.0f, 1e-3f);
    // Closing slides it down and hides it.
    shopscene::Tap(ctx, kShop + "/Close");
    // Still active right after the tap, because the panel is hidden only when its slide down has
    // ended.
    EXPECT_TRUE(ctx.scene().Find(kShop)->activeSelf());
    ctx.Simulate(0.9);
    EXPECT_FALSE(ctx.scene().Find(kShop)->activeSelf());
    // Every showing starts again from below.
    ctx.Find<game::BuyBallsMenu>()->Open();
    ctx.Frames(1);
    EXPECT_LT(At("").y, -1000.0f);
}

TEST(BallShopUnlock, PaysOnceOpensOneOfTheClosedSkinsAndPlays) {
    // Seven open, three closed: every draw opens one of the three, and over a
    // few seeds each of them comes up.
    std::set<int> drawn;
    for (uint64_t seed = 1; seed <= 12; ++seed) {
        // A new context for each seed, so the balance, the record and the sound count all start
        // over.
        support::GameTestContext ctx;
        OpenShop(ctx, 5000, 1111111, seed);
        ctx.Simulate(2.6);
        shopscene::Tap(ctx, kShop + "/Random");
        // The price is 5000, so the exact balance is enough and ends at 0.
        EXPECT_EQ(ctx.store().GetInt(game::keys::kMoney), 0);
        EXPECT_EQ(Purchases(ctx), 1);
        const std::vector<BallsName> open = ctx.Find<game::BallOpeners>()->OpenedBalls();
        ASSERT_EQ(open.size(), 8u);
        // Skins 0 to 6 were open already, so the new one has the highest number and stands last in
        // the list.
        const int fresh = static_cast<int>(open.back());
        EXPECT_GE(fresh, 7);
        drawn.insert(fresh);
        // Its button opened at once, and the skin did not become current.
        EXPECT_TRUE(Skin(ctx, open.back()).interactable);
        EXPECT_FALSE(ctx.store().HasKey(game::keys::kCurrentBall));
    }
    EXPECT_EQ(drawn, (std::set<int>{7, 8, 9}));
}

TEST_F(BallShop, AnUnlockWithTooFewCoinsChangesNothing) {
    // One coin below the price of 5000.
    OpenShop(ctx, 4999, 1);
    ctx.Simulate(2.6);
    shopscene::Tap(ctx, kShop + "/Random");
    EXPECT_EQ(money(), 4999);
    EXPECT_EQ(record(), 1);
    EXPECT_EQ(Purchases(ctx), 0);
    EXPECT_EQ(Pressable(ctx), std::set<int>{0});
}

TEST_F(BallShop, AnUnlockWithEverySkinOpenTakesNoCoins) {
    // All ten digits are 1, which still fits an int32_t. The balance would pay for four unlocks,
    // so the refusal can only come from there being no closed skin.
    OpenShop(ctx, 20000, 1111111111);
    ctx.Simulate(2.6);
    // Called directly, so the result does not depend on whether the button can be pressed.
    ctx.Find<game::UnlockRandom>()->Unlock();
    EXPECT_EQ(money(), 20000);
    EXPECT_EQ(record(), 1111111111);
    EXPECT_EQ(Purchases(ctx), 0);
    EXPECT_TRUE(ctx.Errors().empty());
}

TEST_F(BallShop, PressingAnOpenSkinMakesItCurrentAndTheBallWearsIt) {
    OpenShop(ctx, 0, 1001);
    ctx.Simulate(2.6);
    int changes = 0;
    ctx.Find<game::BallsHolder>()->OnBallChange.Add([&] { ++changes; });
    shopscene::Tap(ctx, kShop + "/SkinCricket");
    EXPECT_EQ(ctx.store().GetInt(game::keys::kCurrentBall), 3);
    EXPECT_EQ(changes, 1);
    platform::SceneObject* skin = ctx.scene().Find("/Ball/Skin");
    // Exactly one child: the new model replaces the earlier one and is not added beside it.
    ASSERT_EQ(skin->ChildCount(), 1u);
    EXPECT_EQ(skin->GetComponentInChildren<platform::MeshRenderer>()->skin, 3);
    // A locked skin's button lets the tap through.
    shopscene::Tap(ctx, kShop + "/SkinTennis");
    EXPECT_EQ(ctx.store().GetInt(game::keys::kCurrentBall), 3);
    // Pressing the current one again stores and tells again.
    shopscene::Tap(ctx, kShop + "/SkinCricket");
    EXPECT_EQ(changes, 2);
}

TEST_F(BallShop, ClickHandlersAreAddedOncePerSceneLoad) {
    OpenShop(ctx, 0, 1);
    ctx.Simulate(0.5);
    ctx.Find<game::BuyBallsMenu>()->Disable();
    // Long enough for the closing slide to finish and hide the panel before it is opened again.
    ctx.Simulate(1.0);
    ctx.Find<game::BuyBallsMenu>()->Open();
    ctx.Simulate(2.6);
    int changes = 0;
    ctx.Find<game::BallsHolder>()->OnBallChange.Add([&] { ++changes; });
    shopscene::Tap(ctx, kShop + "/SkinGolf");
    // Had the second opening added its handlers again, this single tap would have raised the event
    // twice.
    EXPECT_EQ(changes, 1);
}

TEST(BallShopFaults, TwoButtonsForOneSkinStopTheSetUp) {
    support::GameTestContext ctx;
    ctx.ExpectErrorLog("two ball shop buttons for V");
    ctx.store().SetInt(game::keys::kBallOpen, 1);
    support::LoadSceneJson(ctx, shopscene::Scene(shopscene::AllSkins(),
                                                 {BallsName::Golf, BallsName::V, BallsName::V}));
    ctx.Frames(1);
    ctx.Find<game::BuyBallsMenu>()->Open();
    ctx.Simulate(0.5);
    bool named = false;
    for (const std::string& e : ctx.Errors())
        named |= e.find("two ball shop buttons for V") != std::string::npos;
    EXPECT_TRUE(named);
    EXPECT_FALSE(shopscene::ButtonAt(ctx, kShop + "/SkinGolf").interactable);
}

TEST_F(BallShop, TheSkinInUseShowsSelected) {
    // OpenShop leaves this key alone, so the choice is in place when the scene loads.
    ctx.store().SetInt(game::keys::kCurrentBall, 3);
    OpenShop(ctx, 0, 1001);
    ctx.Simulate(2.6);
    EXPECT_TRUE(Skin(ctx, BallsName::Cricket).selected);
    EXPECT_FALSE(Skin(ctx, BallsName::Golf).selected);
    shopscene::Tap(ctx, kShop + "/SkinGolf");
    EXPECT_TRUE(Skin(ctx, BallsName::Golf).selected);
    EXPECT_FALSE(Skin(ctx, BallsName::Cricket).selected);
}

TEST(BallShopFaults, AnOpenSkinWithoutAButtonStopsTheRefreshThere) {
    // Golf, V and Cricket open; V has no button, so Cricket's is not reached.
    support::GameTestContext ctx;
    ctx.ExpectErrorLog("the ball shop has no button for V");
    ctx.store().SetInt(game::keys::kBallOpen, 1011);
    support::LoadSceneJson(
        ctx, shopscene::Scene(shopscene::AllSkins(), {BallsName::Golf, BallsName::Cricket}));
    ctx.Frames(1);
    ctx.Find<game::BuyBallsMenu>()->Open();
    ctx.Simulate(0.5);
    EXPECT_TRUE(shopscene::ButtonAt(ctx, kShop + "/SkinGolf").interactable);
    EXPECT_FALSE(shopscene::ButtonAt(ctx, kShop + "/SkinCricket").interactable);
    bool named = false;
    for (const std::string& e : ctx.Errors())
        named |= e.find("no button for V") != std::string::npos;
    EXPECT_TRUE(named);
}

}  // namespace
}  // namespace ball_shop_test
