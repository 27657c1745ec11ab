/*
 * Checks how a single platform answers contacts: it reports each one made by the ball and plays
 * its landing animation, with or without a listener. The first test calls OnCollisionEnter itself
 * with a collider that either has a Ball beside it or not; the second lands the course's ball on a
 * start platform that no queue has subscribed to.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/course/CourseFixture.h"
#include "platform/core/Ref.h"
#include "platform/scene/Scene.h"
#include "support/GameTestContext.h"

namespace platform_test {
namespace {

using game::Platform;

// Keeps the reported platforms in order, so a test can check both how often the event was raised
// and what it passed along.
struct Reports {
    std::vector<Platform*> heard;
    void OnLand(Platform* p) { heard.push_back(p); }
};

TEST(Platform, ReportsEveryContactOfTheBallAndNothingElse) {
    struct Case {
        const char* name;
        bool byBall;
        bool animation;
        size_t reports;  // after two contacts
        bool fades;
    };
    const Case cases[] = {
        {"the ball, twice (a bounce)", true, true, 2, true},
        {"another platform", false, true, 0, false},
        {"the ball, on a template without animation", true, false, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        support::GameTestContext ctx;
        Platform* platform = nullptr;
        platform::Collider* toucher = nullptr;
        ctx.Build([&](platform::Scene& s) {
            platform =
                coursefixture::BuildPlatform(s, nullptr, "Platform", {.animation = c.animation})
                    ->GetComponent<Platform>();
            platform::SceneObject* other = s.CreateObject("Other");
            // Far from the platform, so the contacts counted are the two made by hand below.
            other->localPosition = {100.0f, 0.0f, 0.0f};
            toucher = other->AddComponent<platform::SphereCollider>();
            if (c.byBall) other->AddComponent<game::Ball>();
        });
        ctx.Frames(1);
        Reports reports;
        platform->LandEvent.Add(&reports, &Reports::OnLand);
        platform->OnCollisionEnter(*toucher);
        ctx.Frames(2);
        platform->OnCollisionEnter(*toucher);
        EXPECT_EQ(reports.heard.size(), c.reports);
        for (Platform* p : reports.heard) EXPECT_EQ(p, platform);
        ctx.Simulate(1.2);
        // The template without animation has no such component, so its case skips the check and
        // its fades value is not read.
        if (auto* fade = platform->object().GetComponentInChildren<game::ScoreSystemAnimation>()) {
            EXPECT_EQ(fade->aim->color.a == 0.0f, c.fades) << "the landing animation ran";
        }
        EXPECT_TRUE(ctx.Errors().empty());
    }
}

TEST(Platform, AContactWithoutAnyListenerStillAnimates) {
    support::GameTestContext ctx;
    coursefixture::Course course;
    ctx.Build([&](platform::Scene& s) { course.Add(s, {}); });
    ctx.Frames(1);
    // Taken before the landing, as a Ref: it turns null once the flag is destroyed, which the test
    // reads below.
    platform::Ref<platform::SceneObject> flag = course.first->object().FindChild("FlagHolder");
    course.Land(course.first);  // the start platform is in no queue yet
    ctx.Simulate(1.0);
    EXPECT_FALSE(flag) << "the flag went all the same";
    // With no queue listening, the landing never reaches the scores.
    EXPECT_EQ(course.scores->AllScores(), 0);
}

}  // namespace
}  // namespace platform_test
