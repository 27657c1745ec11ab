#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/ReportFields.h"
#include "game/common/SettingsKeys.h"
#include "game/course/CourseFixture.h"
#include "platform/scene/Scene.h"
#include "support/GameTestContext.h"

namespace course_fields_test {
namespace {

TEST(CourseFields, ReportTheLevelTheLandingsAndTheDifficultyOfTheLiveGame) {
    support::GameTestContext ctx;
    coursefixture::Course course;
    ctx.store().SetInt(game::keys::kLevel, 23);  // past the last level the index keeps counting
    nlohmann::json report;
    app::AddCourseFields(report, ctx.engine());
    EXPECT_EQ(report["level"], 23) << "read from the store while there is no scene";
    EXPECT_TRUE(report["landings"].is_null());

    ctx.Build([&](platform::Scene& s) { course.Add(s, {}); });
    ctx.Frames(1);
    course.queue->StartEndlessGame();
    course.scores->StartEndlessGame();
    course.difficulty->numberPlatformToIncrease = 2;
    for (int i = 0; i < 2; ++i) {
        game::Platform* next = (*course.queue->Platforms())[1].get();
        coursefixture::Course::Zone(next, 50);
        course.Land(next);
        ctx.Frames(1);
    }
    app::AddCourseFields(report, ctx.engine());
    EXPECT_EQ(report["landings"], 2);
    EXPECT_NEAR(report["difficulty"].get<float>(), 0.2f, 1e-6f);
    EXPECT_EQ(report["level"], 23);
}

}  // namespace
}  // namespace course_fields_test
