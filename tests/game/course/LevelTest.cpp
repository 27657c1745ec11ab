/*
 * Checks which platforms make up a level's course and which level the manager treats as the
 * current one. A course is the shared start platform followed by the level's active platforms, and
 * the last of them is the finish. The manager reads the saved index from the store, picks a level
 * from it and shows only that one; raising or lowering the level writes a new index back.
 * LevelsFixture therefore stores the index before it builds the scene, and later changes to the
 * store count from the next call on.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/common/SettingsKeys.h"
#include "game/course/CourseFixture.h"
#include "game/course/Level.h"
#include "game/course/LevelManager.h"
#include "platform/scene/Scene.h"
#include "support/GameTestContext.h"

namespace level_test {
namespace {

using game::Level;
using game::LevelManager;
using game::Platform;

/// Three levels under "/Levels", each with `perLevel` platforms named P1...,
/// and the manager; an optional stored "Level" index is set before the scene
/// is built, as a saved game would have it.
struct LevelsFixture {
    support::GameTestContext ctx;
    LevelManager* manager = nullptr;
    Platform* start = nullptr;
    std::vector<Level*> levels;

    explicit LevelsFixture(std::optional<int> stored = std::nullopt, int perLevel = 3) {
        if (stored) ctx.store().SetInt(game::keys::kLevel, *stored);
        ctx.Build([this, perLevel](platform::Scene& s) {
            start =
                coursefixture::BuildPlatform(s, nullptr, "StartPlatform")->GetComponent<Platform>();
            platform::SceneObject* root = s.CreateObject("Levels");
            std::vector<coursefixture::Value> refs;
            for (int l = 0; l < 3; ++l) {
                platform::SceneObject* level =
                    s.CreateObject(coursefixture::Named("Level", l), root);
                levels.push_back(level->AddComponent<Level>());
                refs.push_back(level);
                for (int i = 1; i <= perLevel; ++i)
                    coursefixture::BuildPlatform(s, level, coursefixture::Named("P", i))
                        ->localPosition = {0, 6, 12.0f * i};
            }
            manager = s.CreateObject("LevelManager")->AddComponent<LevelManager>();
            // The list is set by field name, and its order decides which index means which level.
            coursefixture::SetField(*manager, "_levels", coursefixture::Value(refs));
            manager->firstPlatform = start;
        });
    }
    // Reads each level's own active flag, in list order.
    std::vector<bool> Shown() const {
        std::vector<bool> out;
        for (Level* l : levels) out.push_back(l->object().activeSelf());
        return out;
    }
};

std::vector<std::string> Names(const game::PlatformList& list) {
    std::vector<std::string> out;
    for (auto& p : list) out.push_back(p->object().name());
    return out;
}

TEST(Level, CourseIsTheStartThenTheLevelsActivePlatformsInHierarchyOrder) {
    support::GameTestContext ctx;
    Level* level = nullptr;
    Platform* start = nullptr;
    ctx.Build([&](platform::Scene& s) {
        start = coursefixture::BuildPlatform(s, nullptr, "StartPlatform")->GetComponent<Platform>();
        level = s.CreateObject("Level")->AddComponent<Level>();
        // A group's platforms come in its place, in sibling order; hidden ones not at all.
        for (int i = 1; i <= 9; ++i) {
            // Siblings keep their order of creation, so the group made after P5 sits between P5
            // and P6.
            coursefixture::BuildPlatform(s, &level->object(), coursefixture::Named("P", i));
            if (i != 5) continue;
            platform::SceneObject* group = s.CreateObject("Group", &level->object());
            coursefixture::BuildPlatform(s, group, "G1");
            coursefixture::BuildPlatform(s, group, "G2");
        }
        // Child 3 is P4; the group comes later among the siblings and does not shift this index.
        level->object().Child(3)->SetActive(false);
    });
    // Called by hand, because this scene has no manager to hand over the start platform.
    level->Init(start);
    EXPECT_EQ(Names(*level->Platforms()),
              (std::vector<std::string>{"StartPlatform", "P1", "P2", "P3", "P5", "G1", "G2", "P6",
                                        "P7", "P8", "P9"}));
    // The finish is whatever ends the course, so it needs no special name here.
    EXPECT_EQ(level->FinishPlatform(), level->Platforms()->back().get());
    EXPECT_EQ(level->FinishPlatform()->object().name(), "P9");
}

TEST(LevelManager, ShowsOnlyTheCurrentLevelAndRepeatsTheListAfterTheLast) {
    struct Case {
        std::optional<int> stored;
        int index;
        size_t current;
        int afterIncrease;
        int afterDecrease;
    };
    // With three levels the place is the index modulo 3, so 7 shows level 1. The stored index
    // itself is not wrapped: 7 goes up to 8 or down to 6. A stored -4 is still reported as -4, yet
    // it plays level 0, goes up to 1 and down to 0.
    const Case cases[] = {
        {std::nullopt, 0, 0, 1, 0},  // there is no level before the first
        {0, 0, 0, 1, 0},
        {2, 2, 2, 3, 1},
        {3, 3, 0, 4, 2},  // past the last level: the first again, the index keeps counting
        {7, 7, 1, 8, 6},
        {-4, -4, 0, 1, 0},  // a negative index reads as level 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "stored " << (c.stored ? std::to_string(*c.stored) : "none"));
        LevelsFixture f(c.stored);
        EXPECT_EQ(f.manager->CurrentLevelIndex(), c.index);
        EXPECT_EQ(&f.manager->CurrentLevel(), f.levels[c.current]);
        // Exactly one level may be active, so the whole list is compared and not just the current
        // entry. Its course then holds the start and its three platforms, four in all.
        std::vector<bool> shown(3, false);
        shown[c.current] = true;
        EXPECT_EQ(f.Shown(), shown);
        // Only the shown level has its course; the others hold the start alone.
        for (size_t l = 0; l < 3; ++l)
            EXPECT_EQ(f.levels[l]->Platforms()->size(), l == c.current ? 4u : 1u) << "level " << l;

        // Neither call changes which level the checks above saw; from here on only the stored
        // index is looked at.
        f.manager->IncreaseLevel();
        EXPECT_EQ(f.ctx.store().GetInt(game::keys::kLevel), c.afterIncrease);
        // Puts the starting state back, so the decrease is measured from the stored index and not
        // from the increased one. Without a stored index the key has to be absent again.
        if (c.stored)
            f.ctx.store().SetInt(game::keys::kLevel, *c.stored);
        else
            f.ctx.store().DeleteAll();
        f.manager->DecreaseLevel();
        EXPECT_EQ(f.ctx.store().GetInt(game::keys::kLevel), c.afterDecrease);
    }
}

TEST(LevelManager, EndlessHidesEveryLevelAndStoryShowsTheCurrentOne) {
    // Starts from the second level, so showing the first one by default would be noticed.
    LevelsFixture f(1);
    f.manager->StartEndlessGame();
    EXPECT_EQ(f.Shown(), (std::vector<bool>{false, false, false}));
    f.manager->StartLevelGame(nullptr);
    EXPECT_EQ(f.Shown(), (std::vector<bool>{false, true, false}));
    f.ctx.store().SetInt(game::keys::kLevel, 2);  // read afresh at every use
    // The new index alone changes nothing on screen; this call hides level 1 and shows level 2.
    f.manager->ActivateCurrentLevel();
    EXPECT_EQ(f.Shown(), (std::vector<bool>{false, false, true}));
}

}  // namespace
}  // namespace level_test
