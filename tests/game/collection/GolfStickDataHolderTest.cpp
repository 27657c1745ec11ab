#include <gtest/gtest.h>

#include <stdexcept>

#include "game/collection/GolfStickDataHolder.h"
#include "game/collection/RotatorPresenter.h"
#include "game/collection/StickFixture.h"
#include "game/common/SettingsKeys.h"
#include "platform/scene/Scene.h"
#include "support/GameTestContext.h"

namespace golf_stick_data_holder_test {
namespace {

using game::GolfSticksName;

struct GolfStickDataHolderTest : ::testing::Test {
    support::GameTestContext ctx;
    stickfixture::Sticks sticks;
    int changes = 0;

    void Load() {
        ctx.Build([this](platform::Scene& s) { sticks.Add(s); });
        // The holder exists only once Build has run the callback, so the listener cannot be
        // attached earlier.
        sticks.holder->StickChange.Add([this] { ++changes; });
    }
};

TEST_F(GolfStickDataHolderTest, AnEmptyStoreMeansTheFirstStick) {
    Load();
    EXPECT_EQ(&sticks.holder->CurrentStick(), sticks.items[0]);
    EXPECT_EQ(sticks.holder->GetCurrentStickIdByName(), GolfSticksName::Simple);
    EXPECT_EQ(sticks.holder->GetCurrentStickId(), 0);
    // Reading the default must not write it: the key appears with the first selection.
    EXPECT_FALSE(ctx.store().HasKey(game::keys::kStickId));
}

TEST_F(GolfStickDataHolderTest, SelectingByNameStoresSavesAndRaisesOnce) {
    Load();
    // Starting with Medium and ending with Simple makes each step a real change, as Simple is
    // already current in an empty store.
    for (GolfSticksName name :
         {GolfSticksName::Medium, GolfSticksName::Ultra, GolfSticksName::Simple}) {
        const int savesBefore = ctx.store().saves();
        changes = 0;
        sticks.holder->SetCurrentStick(name);
        const int id = static_cast<int>(name);
        EXPECT_EQ(ctx.store().GetInt(game::keys::kStickId), id);
        EXPECT_EQ(ctx.store().saves(), savesBefore + 1) << id;
        EXPECT_EQ(changes, 1) << id;
        // A stick's id is also its index in the fixture's items, so id 1 must give items[1].
        EXPECT_EQ(&sticks.holder->CurrentStick(), sticks.items[static_cast<size_t>(id)]);
    }
}

TEST_F(GolfStickDataHolderTest, SelectingTheCurrentStickAgainStillSavesAndRaises) {
    Load();
    sticks.holder->SetCurrentStick(GolfSticksName::Ultra);
    // Item 2 is Ultra, so this selects the current stick again, this time through the overload
    // that takes an item. The total of 2 saves also shows that loading saved nothing.
    sticks.holder->SetCurrentStick(*sticks.items[2]);
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(ctx.store().saves(), 2);
}

TEST_F(GolfStickDataHolderTest, FailuresStoreNothingAndRaiseNothing) {
    Load();
    // An item that merely looks like one of the three is not one of them.
    game::GolfStickItem lookalike;
    lookalike.stickSettings = sticks.items[1]->stickSettings;
    EXPECT_THROW(sticks.holder->SetCurrentStick(lookalike), std::invalid_argument);
    // Valid ids are 0 to 2, so 3 is the first one past the end.
    EXPECT_THROW(sticks.holder->SetCurrentStick(static_cast<GolfSticksName>(3)), std::out_of_range);
    EXPECT_FALSE(ctx.store().HasKey(game::keys::kStickId));
    EXPECT_EQ(ctx.store().saves(), 0);
    EXPECT_EQ(changes, 0);
}

TEST_F(GolfStickDataHolderTest, AStoredIdOutsideTheThreeFailsToRead) {
    ctx.store().SetInt(game::keys::kStickId, 7);
    Load();
    EXPECT_THROW(sticks.holder->CurrentStick(), std::out_of_range);
    // The raw id is returned as stored; the range is checked only when it is turned into a stick.
    EXPECT_EQ(sticks.holder->GetCurrentStickId(), 7);
}

TEST_F(GolfStickDataHolderTest, BoughtFlagsAreTheLowSixteenBitsOfEachSticksKey) {
    Load();
    struct Case {
        int32_t stored;  // under "Mediumbuy"
        int16_t flag;
    };
    // The flag is the stored value cut to 16 bits and read as signed: 65537 is 0x10001 and gives
    // 1, 65536 is 0x10000 and gives 0, and 0xFFFF has the sign bit set and gives -1. The 2 shows
    // that the flag is a number and is not reduced to yes or no.
    for (Case c : {Case{1, 1}, Case{65537, 1}, Case{65536, 0}, Case{0xFFFF, -1}, Case{2, 2}}) {
        ctx.store().SetInt("Mediumbuy", c.stored);
        EXPECT_EQ(sticks.holder->BoughtFlag(GolfSticksName::Medium), c.flag) << c.stored;
    }
    EXPECT_EQ(sticks.holder->BoughtFlag(GolfSticksName::Ultra), 0) << "absent";
}

TEST_F(GolfStickDataHolderTest, MarkingABoughtStickWritesOnlyItsKeyAndDoesNotSave) {
    Load();
    sticks.holder->SetBoughtFlag(GolfSticksName::Ultra, 1);
    EXPECT_EQ(ctx.store().GetInt("Ultrabuy"), 1);
    EXPECT_FALSE(ctx.store().HasKey("Mediumbuy"));
    EXPECT_FALSE(ctx.store().HasKey("Simplebuy"));
    // Saving is left to the caller, so a mark set this way is in the store but not yet saved.
    EXPECT_EQ(ctx.store().saves(), 0);
    EXPECT_EQ(changes, 0) << "buying is not selecting";
    EXPECT_EQ(sticks.holder->GetCurrentStickIdByName(), GolfSticksName::Simple);
}

// The presenter receives only its three display objects here; the fixture does not hand it the
// holder.
struct RotatorPresenterTest : ::testing::Test {
    support::GameTestContext ctx;
    stickfixture::Sticks sticks;
    std::array<platform::SceneObject*, 3> shown{};

    void Load() {
        ctx.Build([this](platform::Scene& s) {
            sticks.Add(s);
            auto* presenter = s.CreateObject("Rotator")->AddComponent<game::RotatorPresenter>();
            for (size_t i = 0; i < 3; ++i) shown[i] = s.CreateObject("Show" + std::to_string(i));
            presenter->simple = shown[0];
            presenter->medium = shown[1];
            presenter->ultra = shown[2];
        });
    }
    /// Which display objects are active, as "100", "010"...
    std::string Active() const {
        std::string out;
        // The characters stand for simple, medium and ultra in that order, so "010" means that
        // only the medium one is shown.
        for (auto* o : shown) out += o->activeSelf() ? '1' : '0';
        return out;
    }
};

TEST_F(RotatorPresenterTest, ShowsTheStoredStickFromItsFirstFrameOn) {
    struct Case {
        int stored;  // -1: nothing stored
        const char* active;
    };
    for (Case c : {Case{-1, "100"}, Case{0, "100"}, Case{1, "010"}, Case{2, "001"}}) {
        // The store outlives each pass, so without clearing it the id of the previous case would
        // remain.
        ctx.store().DeleteAll();
        if (c.stored >= 0) ctx.store().SetInt(game::keys::kStickId, c.stored);
        Load();
        ctx.Frames(1);
        EXPECT_EQ(Active(), c.active) << c.stored;
    }
}

TEST_F(RotatorPresenterTest, FollowsASelectionWithinOneFrame) {
    Load();
    ctx.Frames(1);
    sticks.holder->SetCurrentStick(GolfSticksName::Medium);
    // Selecting does not touch the display at once, although StickChange has already been raised;
    // the switch comes with the next frame.
    EXPECT_EQ(Active(), "100");
    ctx.Frames(1);
    EXPECT_EQ(Active(), "010");
}

TEST_F(RotatorPresenterTest, ABadStoredIdFailsAndLeavesTheDisplayAsItWas) {
    Load();
    ctx.Frames(1);
    ctx.ExpectErrorLog("RotatorPresenter on /Rotator (Update): no stick display for 9");
    ctx.store().SetInt(game::keys::kStickId, 9);
    ctx.Frames(1);
    EXPECT_EQ(Active(), "100");
    EXPECT_FALSE(ctx.Errors().empty());
}

}  // namespace
}  // namespace golf_stick_data_holder_test
