#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/course/CourseFixture.h"
#include "platform/scene/Scene.h"
#include "support/GameTestContext.h"

namespace multiplier_jump_bonus_test {
namespace {

using coursefixture::Course;

struct MultiplierJumpBonusTest : ::testing::Test {
    support::GameTestContext ctx;
    Course course;
    game::PlatformList queue;

    void Build(int award, int platforms) {
        Course::Tuning tuning;
        tuning.awardForRiskyJump = award;
        ctx.Build([this, tuning, platforms](platform::Scene& s) {
            course.Add(s, tuning);
            for (int i = 0; i < platforms; ++i) {
                auto* o = coursefixture::BuildPlatform(s, nullptr, coursefixture::Named("P", i));
                o->localPosition = {1.0f, 6.0f, 10.0f * static_cast<float>(i)};
                queue.push_back(o->GetComponent<game::Platform>());
            }
        });
        ctx.Frames(1);
    }
    std::vector<platform::TextLabel*> LiveMarkers() {
        std::vector<platform::TextLabel*> out;
        for (auto* label : ctx.scene().FindObjectsOfType<platform::TextLabel>())
            if (label->object().name() == "Marker") out.push_back(label);
        return out;
    }
};

TEST_F(MultiplierJumpBonusTest, MarksEveryPlatformFromTheSecondNextWithItsFactor) {
    struct Case {
        int award;
        int platforms;
        std::vector<std::string> texts;
    };
    const Case cases[] = {
        {2, 2, {}},
        {2, 4, {"4x", "6x"}},
        {3, 4, {"6x", "9x"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "award " << c.award << ", " << c.platforms << " platforms");
        queue.clear();
        Build(c.award, c.platforms);
        course.bonus->UpdatePlatforms(queue);
        const auto& markers = *course.bonus->MultiplierTexts();
        ASSERT_EQ(markers.size(), c.texts.size());
        for (size_t i = 0; i < markers.size(); ++i) {
            platform::SceneObject& over = queue[i + 2]->object();
            EXPECT_EQ(markers[i]->text, c.texts[i]);
            EXPECT_EQ(markers[i]->object().parent(), &over) << "a child of its platform";
            glm::vec3 at = markers[i]->object().position();
            EXPECT_NEAR(at.y, over.position().y + 4.0f, 1e-4f);
            EXPECT_NEAR(at.z, over.position().z, 1e-4f);
        }
    }
}

TEST_F(MultiplierJumpBonusTest, AThreeStepAdvanceLeavesOnlyTheLastSetOfMarkers) {
    Build(2, 0);
    course.queue->StartEndlessGame();
    auto before = course.Snapshot();
    ASSERT_EQ(course.queue->OnMoveNextPlatform(before[3]), 3);
    ctx.Frames(1);
    auto after = course.Snapshot();
    auto live = LiveMarkers();
    ASSERT_EQ(live.size(), 2u) << "three rebuilds within one frame";
    for (auto* label : live) {
        platform::SceneObject* over = label->object().parent();
        if (over == &after[2]->object()) {
            EXPECT_EQ(label->text, "4x");
        } else {
            EXPECT_EQ(over, &after[3]->object());
            EXPECT_EQ(label->text, "6x");
        }
    }
}

TEST_F(MultiplierJumpBonusTest, AMarkerAlreadyGoneWithItsPlatformIsSkipped) {
    Build(2, 4);
    course.bonus->UpdatePlatforms(queue);
    ctx.scene().Destroy(&queue[3]->object());
    ctx.Frames(1);
    EXPECT_EQ(LiveMarkers().size(), 1u);
    queue.pop_back();
    course.bonus->UpdatePlatforms(queue);
    ctx.Frames(1);
    EXPECT_EQ(LiveMarkers().size(), 1u);
    EXPECT_TRUE(ctx.Errors().empty());
}

}  // namespace
}  // namespace multiplier_jump_bonus_test
