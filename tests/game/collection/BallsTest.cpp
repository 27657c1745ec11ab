#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/collection/BallOpeners.h"
#include "game/collection/BallRecord.h"
#include "game/collection/BallsHolder.h"
#include "game/collection/BallsName.h"
#include "game/collection/CurrentBallModel.h"
#include "game/common/SettingsKeys.h"
#include "game/shop/ShopScene.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Scene.h"
#include "support/GameTestContext.h"
#include "support/SceneFixture.h"

namespace balls_test {
namespace {

using game::BallRecord;
using game::BallsName;

/// The holder, the unlock record and a ball wearing the current skin, loaded
/// from scene text with the skins in the order given.
struct BallsFixture : ::testing::Test {
    support::GameTestContext ctx;
    int opens = 0;
    int changes = 0;

    // The listeners are attached after the first frame, so events raised while the scene starts
    // are not counted. Loading again within one test does not reset the counters.
    void Load(const std::vector<BallsName>& skins = shopscene::AllSkins()) {
        support::LoadSceneJson(ctx, shopscene::Scene(skins, {}));
        ctx.Frames(1);
        openers().OpenBallEvent.Add([this] { ++opens; });
        holder().OnBallChange.Add([this] { ++changes; });
    }
    game::BallsHolder& holder() { return *ctx.Find<game::BallsHolder>(); }
    game::BallOpeners& openers() { return *ctx.Find<game::BallOpeners>(); }
    int32_t record() { return ctx.store().GetInt(game::keys::kBallOpen); }
    /// The skin numbers of the models under the ball, in child order.
    std::vector<int> Worn() {
        std::vector<int> out;
        // A replaced model stays among the children until the next frame, so children waiting for
        // destruction are skipped; otherwise a swap would show two skins.
        for (const auto& child : ctx.scene().Find("/Ball/Skin")->children())
            if (!child->destroyPending())
                out.push_back(child->GetComponentInChildren<platform::MeshRenderer>()->skin);
        return out;
    }
};

// The numbers are skin ids, not places in the list: Names({1, 0, 2}) puts skin 1 at place 0.
std::vector<BallsName> Names(std::initializer_list<int> ids) {
    std::vector<BallsName> out;
    for (int id : ids) out.push_back(static_cast<BallsName>(id));
    return out;
}

TEST(BallRecord, DigitsReadFromTheRight) {
    struct Case {
        int32_t record;
        std::vector<int> open;
    };
    // Read from the right, 1001 has its ones at places 0 and 3, and 110 at places 1 and 2.
    const std::vector<Case> cases = {
        {1, {0}}, {1001, {0, 3}}, {110, {1, 2}}, {1111111111, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {0, {}},  {2, {}},  // a digit that is not 1 reads closed
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BallRecord::PositionsWithDigit(c.record, 1), c.open) << c.record;
        // An int32_t has at most ten digits, so places 10 and 11 check that reading past the last
        // one gives closed.
        for (int k = 0; k < 12; ++k) {
            const bool expected = std::find(c.open.begin(), c.open.end(), k) != c.open.end();
            EXPECT_EQ(BallRecord::IsOpen(c.record, k), expected) << c.record << " at " << k;
        }
    }
}

// Opening place k adds 10^k, so 1 with place 3 becomes 1 + 1000 = 1001. Adding it twice would make
// the digit 2, which reads as closed, so an open place must be left alone. Ten ones, 1111111111,
// stay below the int32_t limit of 2147483647.
TEST(BallRecord, OpeningAddsThePowerOnceAndKeepsEveryDigitZeroOrOne) {
    struct Case {
        int32_t record;
        int position;
        int32_t expected;
    };
    const std::vector<Case> cases = {
        {1, 3, 1001},    {1, 8, 100000001}, {111111111, 9, 1111111111},  // all ten open still fits
        {1001, 3, 1001},  // already open: unchanged, not 2001
        {1, 0, 1},        // already open: unchanged, not 2
        {1, -1, 1},       // a skin not in the list
        {1, 10, 1},       // past the ten digits
    };
    for (const Case& c : cases)
        EXPECT_EQ(BallRecord::Opened(c.record, c.position), c.expected)
            << c.record << " + position " << c.position;
}

TEST_F(BallsFixture, AnEmptyStoreOpensTheFirstSkinAndWearsGolf) {
    Load();
    EXPECT_EQ(record(), 1);
    EXPECT_EQ(openers().OpenedBalls(), Names({0}));
    EXPECT_EQ(openers().ClosedBalls(), Names({1, 2, 3, 4, 5, 6, 7, 8, 9}));
    // The default skin is worn without being stored; the key stays absent until a selection is
    // made.
    EXPECT_FALSE(ctx.store().HasKey(game::keys::kCurrentBall));
    EXPECT_EQ(holder().GetCurrentBallIdByName(), BallsName::Golf);
    EXPECT_TRUE(holder().CurrentBall().SameAs(holder().AllBalls().front().second));
    EXPECT_EQ(Worn(), std::vector<int>{0});
}

// The two defaults go by different measures. Record 1 opens place 0 of the list, which is skin 1
// here, while the skin worn by default is Golf by its id, wherever it stands.
TEST_F(BallsFixture, GolfIsCurrentWhateverTheOrderWhileTheFirstSkinIsOpen) {
    Load(Names({1, 0, 2}));
    EXPECT_EQ(openers().OpenedBalls(), Names({1}));
    EXPECT_EQ(Worn(), std::vector<int>{0});
}

TEST_F(BallsFixture, TheRecordNamesOpenAndClosedSkinsInListOrder) {
    ctx.store().SetInt(game::keys::kBallOpen, 1001);
    Load();
    EXPECT_EQ(record(), 1001);  // an existing record is kept
    EXPECT_EQ(openers().OpenedBalls(), Names({0, 3}));
    EXPECT_EQ(openers().ClosedBalls(), Names({1, 2, 4, 5, 6, 7, 8, 9}));
}

TEST_F(BallsFixture, OpeningAddsTheSkinsDigitAndTellsTheShop) {
    Load();
    openers().OpenBall(BallsName::Soccer);
    EXPECT_EQ(record(), 100000001);
    EXPECT_EQ(opens, 1);
    // The loop opens Soccer, place 8, a second time; its digit must stay 1 for the sum to come out
    // as ten ones.
    for (int id = 1; id < 10; ++id) openers().OpenBall(static_cast<BallsName>(id));
    EXPECT_EQ(record(), 1111111111);
    EXPECT_TRUE(openers().ClosedBalls().empty());
}

TEST_F(BallsFixture, OpeningAnOpenSkinKeepsTheRecordValid) {
    ctx.store().SetInt(game::keys::kBallOpen, 1001);
    Load();
    openers().OpenBall(BallsName::Cricket);
    openers().OpenBall(BallsName::Golf);
    EXPECT_EQ(record(), 1001);
    EXPECT_EQ(openers().OpenedBalls(), Names({0, 3}));
    // The event is raised even though both skins were open and the record did not move.
    EXPECT_EQ(opens, 2);
}

// Tennis has no place in a list of three, so there is no digit to add. Listeners still hear the
// event and cannot take it as proof that the record changed.
TEST_F(BallsFixture, OpeningASkinOutsideTheListChangesNothingButStillTells) {
    Load(Names({0, 1, 2}));
    openers().OpenBall(BallsName::Tennis);
    EXPECT_EQ(record(), 1);
    EXPECT_EQ(opens, 1);
}

// Record 1001 has a one at place 3, while a list of three ends at place 2. The closed list fails
// as well as the open one, and both do so when they are asked for.
TEST_F(BallsFixture, ARecordLongerThanTheListFailsToRead) {
    ctx.store().SetInt(game::keys::kBallOpen, 1001);
    Load(Names({0, 1, 2}));
    EXPECT_THROW(openers().OpenedBalls(), std::out_of_range);
    EXPECT_THROW(openers().ClosedBalls(), std::out_of_range);
}

TEST_F(BallsFixture, TheQuietReadingLogsNothingAndLeavesOutDigitsPastTheList) {
    // The run report reads this at any time: it must neither write the game's
    // "SavedInt = " line nor fail on a record the game itself would refuse.
    struct Case {
        int32_t record;
        std::vector<BallsName> open;
    };
    // With three skins only places 0 to 2 count: 1001 loses its one at place 3 and leaves skin 0,
    // and 1110 keeps places 1 and 2.
    const std::vector<Case> cases = {
        {1, Names({0})}, {101, Names({0, 2})}, {1001, Names({0})}, {1110, Names({1, 2})}};
    for (const Case& c : cases) {
        ctx.store().SetInt(game::keys::kBallOpen, c.record);
        Load(Names({0, 1, 2}));
        // Counted after Load, so that lines logged while loading do not matter.
        const size_t lines = ctx.log().Entries().size();
        EXPECT_EQ(openers().OpenedBallsQuiet(), c.open) << c.record;
        EXPECT_EQ(ctx.log().Entries().size(), lines) << c.record;
    }
    // 101 fits the list, so the reading that throws can be compared with the quiet one.
    ctx.store().SetInt(game::keys::kBallOpen, 101);
    Load(Names({0, 1, 2}));
    EXPECT_EQ(openers().OpenedBallsQuiet(), openers().OpenedBalls()) << "the same skins";
}

TEST_F(BallsFixture, SelectingStoresSavesTellsAndSwapsTheWornModel) {
    Load();
    // Later counts are relative to this one, so saves made while loading do not disturb them.
    const int saves = ctx.store().saves();
    holder().SetCurrentBall(BallsName::Tennis);
    EXPECT_EQ(ctx.store().GetInt(game::keys::kCurrentBall), 9);
    EXPECT_EQ(ctx.store().saves(), saves + 1);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(Worn(), std::vector<int>{9});  // the old copy is pending destruction
    ctx.Frames(1);
    EXPECT_EQ(ctx.scene().Find("/Ball/Skin")->ChildCount(), 1u);
    // Selecting the current skin again stores and tells again.
    holder().SetCurrentBall(BallsName::Tennis);
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(ctx.store().saves(), saves + 2);
}

TEST_F(BallsFixture, FailuresStoreNothing) {
    Load(Names({0, 1, 2}));
    // A name missing from the list and a prefab that is none of its entries fail with different
    // exceptions, and both must do so before the store is written or the event raised.
    EXPECT_THROW(holder().SetCurrentBall(BallsName::Soccer), std::out_of_range);
    EXPECT_THROW(holder().SetCurrentBall(platform::Prefab()), std::invalid_argument);
    EXPECT_FALSE(ctx.store().HasKey(game::keys::kCurrentBall));
    EXPECT_EQ(changes, 0);
}

TEST_F(BallsFixture, AStoredSkinMissingFromTheListShowsNoModel) {
    ctx.ExpectErrorLog("CurrentBallModel on /Ball/Skin (Start): no ball skin");
    ctx.store().SetInt(game::keys::kCurrentBall, 8);
    Load(Names({0, 1, 2}));
    EXPECT_TRUE(Worn().empty());
    EXPECT_FALSE(ctx.Errors().empty());
}

TEST_F(BallsFixture, TwoSkinsOfOneNameFailWhenTheHolderIsCreated) {
    ctx.ExpectErrorLog("two ball skins are named V");
    Load(Names({0, 1, 1}));
    bool named = false;
    for (const std::string& e : ctx.Errors())
        named |= e.find("two ball skins are named V") != std::string::npos;
    EXPECT_TRUE(named);
}

TEST(BallsName, NamesRoundTrip) {
    for (int i = 0; i < game::kBallsNameCount; ++i) {
        const auto name = static_cast<BallsName>(i);
        EXPECT_EQ(game::BallsNameFromText(game::BallsNameText(name)), name);
    }
    EXPECT_EQ(game::BallsNameText(BallsName::Poke), "Poke");
    // A value without a name is written as its number, while an unknown text gives an empty result
    // instead of falling back to a skin.
    EXPECT_EQ(game::BallsNameText(static_cast<BallsName>(12)), "12");
    EXPECT_FALSE(game::BallsNameFromText("Basket"));
}

}  // namespace
}  // namespace balls_test
