/*
 * Checks how a level lays out its platforms from a template: the spacing, the heights, the scale
 * and the marked finish. SetUp gives an empty level its template and modifiers; each test then
 * sets platformCount and calls Spawn, which brings the number of children to that count. Positions
 * are random, so the tests check ranges and whole steps instead of fixed places. Repeated calls of
 * Spawn work on the children already there, and DestroyAll empties the level again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/course/CourseFixture.h"
#include "game/course/Level.h"
#include "platform/scene/Scene.h"
#include "support/GameTestContext.h"

namespace level_layout_test {
namespace {

using game::Level;

/// An empty level with the test platform template (local scale 1.5).
struct LevelLayoutTest : ::testing::Test {
    support::GameTestContext ctx;
    Level* level = nullptr;

    void SetUp() override {
        ctx.Build(
            [this](platform::Scene& s) { level = s.CreateObject("Level")->AddComponent<Level>(); });
        // The prefab runs this function for each platform it makes, so every one starts at scale
        // 1.5 before the level takes scaleModify off.
        level->platformTemplate = platform::Prefab(std::make_shared<coursefixture::CodePrefab>(
            "Platform", [](platform::Scene& s, platform::SceneObject* parent) {
                auto* o = coursefixture::BuildPlatform(s, parent, "Platform");
                o->localScale = glm::vec3(1.5f);
                return o;
            }));
        level->scaleModify = 0.25f;
        level->rangeModify = 2;
        level->mat.name = "finish";
        level->mat.color = {1.0f, 0.2f, 0.2f, 1.0f};
    }
    platform::SceneObject& Child(size_t i) const { return *level->object().Child(i); }
    const platform::MeshRenderer& FlagOf(const platform::SceneObject& p) const {
        return *p.FindPath("FlagHolder/Flag")->GetComponent<platform::MeshRenderer>();
    }
};

TEST_F(LevelLayoutTest, LaysOutEachPlatformAGapAheadOfThePreviousAndMarksTheFinish) {
    level->platformCount = 10;
    level->Spawn();
    ASSERT_EQ(level->object().ChildCount(), 10u);
    glm::vec3 reference(0.0f);  // an empty level starts from the origin
    for (size_t i = 0; i < 10; ++i) {
        SCOPED_TRACE(testing::Message() << "platform " << i);
        const platform::SceneObject& p = Child(i);
        glm::vec3 at = p.position();
        // Sideways and forward distances are measured from the previous platform, while the height
        // below is checked as an absolute value.
        float dx = at.x - reference.x;
        float dz = at.z - reference.z;
        EXPECT_EQ(dx, std::round(dx));
        EXPECT_GE(dx, -8.0f);
        EXPECT_LE(dx, 7.0f);
        // The gap is 10 to 13 whole units plus the rangeModify of 2, so a platform lies 12 to 15
        // ahead of the one before.
        EXPECT_GE(dz, 10.0f + 2.0f);
        EXPECT_LE(dz, 13.0f + 2.0f);
        EXPECT_EQ(dz, std::round(dz));
        EXPECT_GE(at.y, 0.0f);
        EXPECT_LE(at.y, 12.0f);
        EXPECT_EQ(p.localScale, glm::vec3(1.25f)) << "the template's scale less scaleModify";
        EXPECT_EQ(p.name(), i == 9 ? "FinishPlatform" : "Platform");
        reference = at;
    }
    // The finish material belongs to the last platform alone; the one before it keeps the
    // template's.
    EXPECT_EQ(FlagOf(Child(9)).material.name, "finish");
    EXPECT_NE(FlagOf(Child(8)).material.name, "finish");
}

TEST_F(LevelLayoutTest, MostPlatformsSitAtSixAndSomeAnywhereUpToTwelve) {
    level->platformCount = 200;
    level->Spawn();
    int atSix = 0;
    // Heights are random, so the bounds are wide: more than 120 of 200 at exactly 6, but not all
    // of them.
    for (size_t i = 0; i < 200; ++i) atSix += Child(i).position().y == 6.0f ? 1 : 0;
    EXPECT_GT(atSix, 120);
    EXPECT_LT(atSix, 200);
}

TEST_F(LevelLayoutTest, ALayoutOverTooManyChildrenRemovesTheLastAndRenamesTheNewLast) {
    level->platformCount = 12;
    level->Spawn();
    // Platform 9 is an ordinary one in the first layout and becomes the finish when the last two
    // go.
    glm::vec3 tenth = Child(9).position();
    level->platformCount = 10;
    level->Spawn();
    ASSERT_EQ(level->object().ChildCount(), 10u);
    EXPECT_EQ(Child(9).position(), tenth) << "the first ten stay where they were";
    EXPECT_EQ(Child(9).name(), "FinishPlatform");
    EXPECT_EQ(FlagOf(Child(9)).material.name, "finish");

    level->platformCount = 13;  // growing again continues from the last platform
    level->Spawn();
    ASSERT_EQ(level->object().ChildCount(), 13u);
    // 12 is the smallest gap, 10 plus the rangeModify of 2, counted from the platform that was
    // last before.
    EXPECT_GE(Child(10).position().z - tenth.z, 12.0f);
    EXPECT_EQ(Child(12).name(), "FinishPlatform");
}

TEST_F(LevelLayoutTest, WarnsAboutMissingAuthoringValuesAndCarriesOn) {
    struct Case {
        float scaleModify;
        int rangeModify;
        int platformCount;
        bool withTemplate;
        const char* warning;  // null: no warning
        size_t children;
    };
    // The warning lists scaleModify, rangeModify, platformCount and the template's name. Without a
    // template the name is empty, so the text ends in a space. Zero modifiers still give three
    // platforms.
    const Case cases[] = {
        {0.25f, 2, 3, true, nullptr, 3},
        {0.0f, 0, 3, true, "Some One Needed 0 0 3 Platform", 3},
        {0.5f, 2, 0, false, "Some One Needed 0.5 2 0 ", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.warning ? c.warning : "no warning");
        // All cases share one level, so its children and the captured log are cleared before each.
        level->DestroyAll();
        ctx.log().ClearCapture();
        level->scaleModify = c.scaleModify;
        level->rangeModify = c.rangeModify;
        level->platformCount = c.platformCount;
        // The template is not put back, so a case without one has to come last.
        if (!c.withTemplate) level->platformTemplate = platform::Prefab();
        level->Spawn();
        const auto& lines = ctx.log().Entries();
        if (c.warning) {
            // One line is expected even when several values are missing.
            ASSERT_EQ(lines.size(), 1u);
            EXPECT_EQ(lines[0].level, platform::LogLevel::Warning);
            EXPECT_EQ(lines[0].text, c.warning);
        } else {
            EXPECT_TRUE(lines.empty());
        }
        EXPECT_EQ(level->object().ChildCount(), c.children);
    }
}

TEST_F(LevelLayoutTest, DeleteAllRemovesEveryChildAtOnce) {
    level->platformCount = 4;
    level->Spawn();
    // A child that is no platform must go as well.
    ctx.scene().CreateObject("Note", &level->object());
    level->DestroyAll();
    // No frame has run since the call, so the children are gone at once and not at the end of a
    // frame.
    EXPECT_EQ(level->object().ChildCount(), 0u);
    level->DestroyAll();  // an empty level is left as it is
    EXPECT_EQ(level->object().ChildCount(), 0u);
}

}  // namespace
}  // namespace level_layout_test
