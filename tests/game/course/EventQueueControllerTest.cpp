#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/course/CourseFixture.h"
#include "platform/scene/Scene.h"
#include "support/GameTestContext.h"

namespace event_queue_controller_test {
namespace {

using coursefixture::Course;
using game::Platform;

/// One step of a landing script; platforms are named by their index in the
/// queue at the start, so a script reads the same however the queue moves.
struct Act {
    // Frame uses neither of the numbers below, and Land ignores points.
    enum Kind { Zone, Land, Frame } kind;
    int platform = 0;
    int points = 0;
};
Act Zone(int platform, int points) {
    return {Act::Zone, platform, points};
}
Act Land(int platform) {
    return {Act::Land, platform, 0};
}
Act Frame() {
    return {Act::Frame};
}

/// A story course of six platforms, with what the score hub books recorded.
struct HubFixture {
    // Declared first, so it is built before and destroyed after the members that point into its
    // scene.
    support::GameTestContext ctx;
    Course course;
    std::shared_ptr<game::PlatformList> level;
    std::vector<Platform*> start;
    std::vector<std::string> booked;  // landing texts, in booking order
    std::vector<Platform*> ended;     // EndOnLand platforms
    std::vector<Platform*> landed;    // PlatformLandEvent platforms

    // Reads the text during the event, because the next booking overwrites the box.
    void OnBooked() { booked.push_back(course.presenter->textBox->text); }
    void OnEnded(Platform* p) { ended.push_back(p); }
    void OnLanded(Platform* p) { landed.push_back(p); }

    HubFixture() {
        ctx.Build([this](platform::Scene& s) {
            course.Add(s, {});
            level = std::make_shared<game::PlatformList>(game::PlatformList{course.first});
            for (int i = 1; i <= 5; ++i) {
                auto* o = coursefixture::BuildPlatform(s, nullptr, coursefixture::Named("P", i));
                o->localPosition = {0.0f, 6.0f, 12.0f * static_cast<float>(i)};
                level->push_back(o->GetComponent<Platform>());
            }
        });
        ctx.Frames(1);
        course.queue->StartLevelGame(level);
        course.scores->StartLevelGame();
        for (auto& p : *level) start.push_back(p.get());
        course.scores->UpdateScores.Add([this] { OnBooked(); });
        course.hub->EndOnLand.Add(this, &HubFixture::OnEnded);
        course.hub->PlatformLandEvent.Add(this, &HubFixture::OnLanded);
    }

    void Run(const std::vector<Act>& script) {
        for (const Act& a : script) {
            switch (a.kind) {
                case Act::Zone:
                    Course::Zone(start[static_cast<size_t>(a.platform)], a.points);
                    break;
                case Act::Land:
                    course.Land(start[static_cast<size_t>(a.platform)]);
                    break;
                case Act::Frame:
                    ctx.Frames(1);
                    break;
            }
        }
    }
    // Turns script indexes into pointers, so expected and recorded platforms can be compared
    // directly.
    std::vector<Platform*> At(const std::vector<int>& indexes) const {
        std::vector<Platform*> out;
        for (int i : indexes) out.push_back(start[static_cast<size_t>(i)]);
        return out;
    }
};

TEST(EventQueueController, PairsEachZoneReportWithTheNextLanding) {
    struct Case {
        const char* name;
        std::vector<Act> script;
        std::vector<std::string> booked;
        std::vector<int> ended;
        int total;
        bool flagLeftSet;
    };
    const Case cases[] = {
        {"zone first", {Zone(1, 100), Frame(), Land(1), Frame()}, {"100"}, {1}, 100, false},
        {"landing first, same step", {Land(1), Zone(1, 50), Frame()}, {"50"}, {1}, 50, false},
        {"landing without zone", {Land(1), Frame(), Frame()}, {}, {}, 0, true},
        {"landing without zone, then a zone: released at once with the earlier landing",
         {Land(2), Frame(), Zone(3, 30), Frame()},
         {"30 * 4"},
         {2},
         120,
         false},
        {"zone, then a miss: the next landing anywhere releases it",
         {Zone(1, 100), Frame(), Frame(), Land(2), Frame()},
         {"100 * 4"},
         {2},
         400,
         false},
        {"two zones before one landing",
         {Zone(1, 100), Zone(1, 50), Land(1), Frame(), Frame()},
         {"100"},
         {1},
         100,
         false},
        {"two zones, two landings",
         {Zone(1, 100), Zone(1, 50), Land(1), Frame(), Land(2), Frame()},
         {"100", "50"},
         {1, 2},
         150,
         false},
        {"a quick bounce overwrites the jump count with 0",
         {Zone(1, 100), Land(1), Land(1), Frame()},
         {"100 * 0"},
         {1},
         0,
         false},
        {"landing again on the take-off platform",
         {Zone(0, 10), Land(0), Frame()},
         {"10 * 0"},
         {0},
         0,
         false},
        {"a hop back onto the take-off platform, its zone rating in the same step",
         {Land(0), Zone(0, 30), Frame()},
         {"30 * 0"},
         {0},
         0,
         false},
        {"a hop that never left the zone books nothing; the next shots pair as usual",
         {Land(0), Frame(), Frame(), Zone(1, 50), Frame(), Land(1), Frame(), Zone(2, 100), Land(2),
          Frame()},
         {"50", "100"},
         {1, 2},
         150,
         false},
        {"a hop after a landing, then a skip ahead",
         {Zone(1, 10), Land(1), Frame(), Land(1), Frame(), Zone(3, 30), Land(3), Frame()},
         {"10", "30 * 4"},
         {1, 3},
         130,
         false},
        {"a zone passed, a miss, then back down on the take-off platform releases it",
         {Zone(1, 100), Frame(), Land(0), Frame(), Zone(1, 50), Land(1), Frame()},
         {"100 * 0", "50"},
         {0, 1},
         50,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HubFixture f;
        f.Run(c.script);
        EXPECT_EQ(f.booked, c.booked);
        EXPECT_EQ(f.ended, f.At(c.ended));
        EXPECT_EQ(f.course.scores->AllScores(), c.total);
        EXPECT_EQ(f.course.hub->IsEndOnLand(), c.flagLeftSet);
        EXPECT_TRUE(f.ctx.Errors().empty());
    }
}

TEST(EventQueueController, ALandingAdvancesTheQueueAndIsAnnouncedAtOnce) {
    HubFixture f;
    // No frame runs after this call, so the checks below prove that the queue moves and the event
    // fires inside the landing itself.
    f.course.Land(f.start[2]);
    ASSERT_EQ(f.landed, f.At({2}));
    EXPECT_EQ(f.course.Snapshot()[0], f.start[2]) << "listeners see the advanced queue";
    EXPECT_EQ(f.course.hub->LandingPlatform(), f.start[2]);
    EXPECT_EQ(f.course.hub->JumpPlatformsCount(), 2);
    EXPECT_TRUE(f.course.hub->IsEndOnLand());
}

TEST(EventQueueController, CountsEachBookedJumpTowardTheDifficulty) {
    HubFixture f;
    // A threshold of 3 lets a few jumps reach a difficulty step.
    f.course.difficulty->numberPlatformToIncrease = 3;
    f.Run({Zone(1, 10), Land(1), Frame(), Zone(1, 10), Land(1), Frame()});
    EXPECT_EQ(f.course.difficulty->CurrentLandsPlatforms(), 1) << "k = 1, then k = 0";
    // The ball stands on 1, so landing on 4 is a jump of 3. The count goes from 1 to 4, one step
    // takes 3 off and leaves 1, and the ratio rises by 0.2.
    f.Run({Zone(4, 10), Land(4), Frame()});
    EXPECT_EQ(f.course.difficulty->CurrentLandsPlatforms(), 1);
    EXPECT_NEAR(f.course.difficulty->DifficultyRatio(), 0.2f, 1e-6f);
}

}  // namespace
}  // namespace event_queue_controller_test
