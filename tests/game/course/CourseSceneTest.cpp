#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/SceneLoader.h"
#include "game/common/ModeEnum.h"
#include "game/course/CourseFixture.h"
#include "game/course/Level.h"
#include "game/course/LevelManager.h"
#include "game/scoring/EndlessScoreCalculator.h"
#include "platform/scene/Rigidbody.h"
#include "platform/scene/SceneObject.h"
#include "support/GameTestContext.h"

namespace course_scene_test {
namespace {

using game::Platform;

/// The shipped scene, with the authored ball standing on the start platform.
struct CourseSceneTest : ::testing::Test {
    support::GameTestContext ctx;
    game::PlatformQueue* queue = nullptr;
    game::ScoresCalculator* scores = nullptr;
    game::EventQueueController* hub = nullptr;
    game::Ball* ball = nullptr;
    game::LevelManager* levels = nullptr;
    // Counts UpdateScores events, so a test can wait until its nth shot has been scored.
    int booked = 0;
    float highestMultiplier = 1.0f;

    void SetUp() override {
        // The real scene: it waits on the start menu, and the test begins games itself.
        content::SceneLoader::FromFile(std::string(SKYPUTT_ASSETS_DIR) + "/scene.json")
            .LoadInto(ctx.engine());
        ctx.Frames(1);
        queue = ctx.Find<game::PlatformQueue>();
        scores = ctx.Find<game::ScoresCalculator>();
        hub = ctx.Find<game::EventQueueController>();
        ball = ctx.Find<game::Ball>();
        levels = ctx.Find<game::LevelManager>();
        ASSERT_TRUE(queue && scores && hub && ball && levels);
        scores->UpdateScores.Add([this] { ++booked; });
    }
    /// Begins a game as the game starter does, and lets the platforms settle.
    void Begin(game::ModeEnum mode) {
        if (mode == game::ModeEnum::Endless) {
            queue->StartEndlessGame();
            scores->StartEndlessGame();
            levels->StartEndlessGame();
        } else {
            queue->StartLevelGame(levels->CurrentLevel().Platforms());
            scores->StartLevelGame();
            levels->StartLevelGame(nullptr);
        }
        ctx.Simulate(1.5);
    }

    float Multiplier() const {
        return dynamic_cast<game::EndlessScoreCalculator&>(*scores->BaseScoreCalculator())
            .Multiplier();
    }
    std::vector<std::string> MarkerTexts() {
        std::vector<std::string> out;
        for (auto& m : *ctx.Find<game::MultiplierJumpBonus>()->MultiplierTexts())
            out.push_back(m->text);
        return out;
    }

    /// Shoots the ball onto queue element `k`: the launch velocity that brings
    /// it down through the middle of the zone's top after `flight` seconds, as a
    /// force over one physics step (the way the shot control launches it).
    void ShootAt(size_t k, float flight = 1.8f) {
        // After a landing element 0 is the platform under the ball, so 1 is the next one and 2
        // skips one. The index is not checked and must be below the queue's size.
        const Platform& target = *(*queue->Platforms())[k];
        const auto* zone =
            target.ScoreSystemTracker->object().GetComponent<platform::BoxCollider>();
        platform::Bounds top = zone->bounds();
        glm::vec3 aim(top.center.x, top.max().y + 0.25f, top.center.z);
        glm::vec3 from = ball->object().position();
        // The launch solves aim = from + v * T + g * T * T / 2 for v. With start and aim at one
        // height and T = 1.8, gravity pulls the ball down about 15.9 units, so that part of v.y is
        // about 8.83.
        const glm::vec3 g(0.0f, -9.81f, 0.0f);
        const float dt = platform::Time::kFixedStep;
        // Semi-implicit steps fall half a step of gravity short of the exact arc.
        glm::vec3 v = (aim - from - 0.5f * g * flight * flight) / flight - 0.5f * g * dt;
        ball->Fly((v - g * dt) / (dt * ball->speed));
    }
};

TEST_F(CourseSceneTest, AnEndlessGameBooksShotsThroughRealContactsAndZones) {
    Begin(game::ModeEnum::Endless);
    ASSERT_EQ(queue->Platforms()->size(), 4u);
    EXPECT_EQ(MarkerTexts(), (std::vector<std::string>{"4x", "6x"}));
    for (int shot = 1; shot <= 5; ++shot) {
        SCOPED_TRACE(testing::Message() << "shot " << shot);
        // Taken before the shot, because the landing moves this platform from index 1 to index 0.
        Platform* next = (*queue->Platforms())[1].get();
        ShootAt(1);
        // The limit of 4 seconds outlasts the 1.8 second flight, so running out of time means that
        // no landing was booked.
        ASSERT_TRUE(ctx.RunUntil([&] { return booked == shot; }, 4.0))
            << "the ball at " << ball->object().position().y;
        EXPECT_EQ(hub->LandingPlatform(), next);
        // The size stays at four because the platform left behind goes and another one fills the
        // free place.
        EXPECT_EQ(queue->Platforms()->size(), 4u);
        EXPECT_EQ((*queue->Platforms())[0].get(), next);
        EXPECT_EQ(MarkerTexts(), (std::vector<std::string>{"4x", "6x"}));
        // Keeps the peak over the five shots, so a later fall of the multiplier cannot hide that
        // it rose.
        highestMultiplier = std::max(highestMultiplier, Multiplier());
        ctx.Simulate(0.5);  // the flag drops and the ball rests
        EXPECT_EQ(ball->BallSt(), game::Ball::BallState::STAY);
    }
    EXPECT_GT(scores->AllScores(), 5 * 10) << "shots through the middle of the target";
    EXPECT_GT(highestMultiplier, 1.0f) << "the multiplier rose";
    // The streamed message is evaluated only when the expectation fails, so front() is not called
    // on an empty list.
    EXPECT_TRUE(ctx.Errors().empty()) << ctx.Errors().front();
}

TEST_F(CourseSceneTest, ASkippingShotEarnsTheRiskyJumpFactor) {
    Begin(game::ModeEnum::Endless);
    // Element 2 passes over one platform, which makes the jump count 2 and the factor 4, the same
    // figure the first marker shows as "4x".
    ShootAt(2, 2.0f);
    ASSERT_TRUE(ctx.RunUntil([&] { return booked == 1; }, 4.0));
    EXPECT_EQ(hub->JumpPlatformsCount(), 2);
    const std::string text = ctx.Find<game::ScoresPresenter>()->textBox->text;
    EXPECT_NE(text.find(" * 4"), std::string::npos) << text;
    EXPECT_EQ(queue->Platforms()->size(), 4u);
}

// Compares each level with the one before it; equal values pass, so a setting may stay the same
// from level to level but must not drop.
TEST_F(CourseSceneTest, TheStoryLevelsGrowFromGentleToHard) {
    const auto& all = levels->Levels();
    ASSERT_GE(all.size(), 20u);
    for (size_t i = 1; i < all.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "level " << i);
        const game::Level& easier = *all[i - 1];
        const game::Level& harder = *all[i];
        EXPECT_GE(harder.platformCount, easier.platformCount);
        EXPECT_GE(harder.scaleModify, easier.scaleModify);
        EXPECT_GE(harder.rangeModify, easier.rangeModify);
        EXPECT_EQ(harder.object().ChildCount(), static_cast<size_t>(harder.platformCount))
            << "laid out";
        EXPECT_EQ(harder.object().Child(harder.object().ChildCount() - 1)->name(),
                  game::Level::kFinishName);
    }
}

TEST_F(CourseSceneTest, AStoryLevelIsPlayedToItsFinishPlatform) {
    Begin(game::ModeEnum::Story);
    game::Level& level = levels->CurrentLevel();
    ASSERT_EQ(&level, &*levels->Levels()[0]);
    // Remembered before the first shot, to compare with the last landing and with the one platform
    // left at the end.
    Platform* finish = level.FinishPlatform();
    std::vector<Platform*> ended;
    hub->EndOnLand.Add([&](Platform* p) { ended.push_back(p); });
    // The start platform is in the queue as well, so n platforms take n - 1 shots.
    const size_t shots = queue->Platforms()->size() - 1;
    for (size_t shot = 1; shot <= shots; ++shot) {
        SCOPED_TRACE(testing::Message() << "shot " << shot);
        ShootAt(1);
        ASSERT_TRUE(ctx.RunUntil([&] { return ended.size() == shot; }, 4.0));
        ctx.Simulate(0.3);
    }
    EXPECT_EQ(ended.back(), finish);
    ASSERT_EQ(level.Platforms()->size(), 1u) << "only the finish is left of the level's course";
    EXPECT_EQ(level.FinishPlatform(), finish);
    EXPECT_GT(scores->AllScores(), 0);
    EXPECT_TRUE(ctx.Errors().empty());
}

}  // namespace
}  // namespace course_scene_test
