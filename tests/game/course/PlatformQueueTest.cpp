#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "game/course/CourseFixture.h"
#include "platform/core/Ref.h"
#include "platform/scene/Scene.h"
#include "support/GameTestContext.h"

namespace platform_queue_test {
namespace {

using coursefixture::Course;
using game::Platform;

// Picks the start call in QueueFixture and, in the advance test, which of the mode-specific checks
// run.
enum class Mode { Endless, Story };

/// A course in either mode; the story level holds the start platform and five more.
struct QueueFixture {
    support::GameTestContext ctx;
    Course course;
    std::shared_ptr<game::PlatformList> level;
    // Stands in the scene but is put in neither the level nor the queue, so landing on it must be
    // answered with -1.
    Platform* outsider = nullptr;

    explicit QueueFixture(Mode mode) {
        ctx.Build([this](platform::Scene& s) {
            course.Add(s, {});
            // The start platform comes first, so a platform's index in the story queue equals the
            // number in its name: P3 is at index 3.
            level = std::make_shared<game::PlatformList>(game::PlatformList{course.first});
            for (int i = 1; i <= 5; ++i) {
                auto* o = coursefixture::BuildPlatform(s, nullptr, coursefixture::Named("P", i));
                o->localPosition = {0.0f, 6.0f, 12.0f * static_cast<float>(i)};
                level->push_back(o->GetComponent<Platform>());
            }
            outsider =
                coursefixture::BuildPlatform(s, nullptr, "Outsider")->GetComponent<Platform>();
        });
        ctx.Frames(1);
        if (mode == Mode::Endless) {
            course.queue->StartEndlessGame();
        } else {
            course.queue->StartLevelGame(level);
        }
    }

    // Tells whether anybody listens for landings. The fixture adds no handler of its own, so none
    // of the subscriptions seen here come from it.
    static bool Subscribed(const Platform* p) { return p->LandEvent.HasHandlers(); }

    std::vector<std::string> MarkerTexts() const {
        std::vector<std::string> out;
        for (auto& m : *course.bonus->MultiplierTexts()) out.push_back(m->text);
        return out;
    }
};

TEST(PlatformQueue, EndlessStartSpawnsThreeAheadAndLeavesTheStartUnsubscribed) {
    QueueFixture f(Mode::Endless);
    auto q = f.course.Snapshot();
    ASSERT_EQ(q.size(), 4u);
    EXPECT_EQ(q[0], f.course.first);
    EXPECT_FALSE(QueueFixture::Subscribed(q[0]));
    for (size_t i = 1; i < 4; ++i) {
        EXPECT_TRUE(QueueFixture::Subscribed(q[i])) << i;
        EXPECT_GT(q[i]->object().position().z, q[i - 1]->object().position().z)
            << "each ahead of the one before";
        EXPECT_EQ(q[i]->object().parent(), nullptr) << "spawned at the top level";
    }
    EXPECT_EQ(f.MarkerTexts(), (std::vector<std::string>{"4x", "6x"}));
}

TEST(PlatformQueue, StoryStartSubscribesEveryPlatformIncludingTheFirst) {
    QueueFixture f(Mode::Story);
    auto q = f.course.Snapshot();
    ASSERT_EQ(q.size(), 6u);
    for (Platform* p : q) EXPECT_TRUE(QueueFixture::Subscribed(p)) << p->object().name();
    EXPECT_EQ(f.MarkerTexts(), (std::vector<std::string>{"4x", "6x", "8x", "10x"}));
}

TEST(PlatformQueue, AdvancesToTheLandedPlatformInBothModes) {
    struct Case {
        const char* name;
        Mode mode;
        int land;  // index in the queue at the start; -1: a platform not in it
        int returned;
        size_t size;
    };
    const Case cases[] = {
        {"endless k = 1", Mode::Endless, 1, 1, 4}, {"endless k = 3", Mode::Endless, 3, 3, 4},
        {"endless k = 0", Mode::Endless, 0, 0, 4}, {"endless outsider", Mode::Endless, -1, -1, 4},
        {"story k = 1", Mode::Story, 1, 1, 5},     {"story k = 3", Mode::Story, 3, 3, 3},
        {"story k = 0", Mode::Story, 0, 0, 6},     {"story outsider", Mode::Story, -1, -1, 6},
        {"story finish", Mode::Story, 5, 5, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QueueFixture f(c.mode);
        auto before = f.course.Snapshot();
        Platform* landing = c.land < 0 ? f.outsider : before[static_cast<size_t>(c.land)];
        float lastZ = before.back()->object().position().z;

        EXPECT_EQ(f.course.queue->OnMoveNextPlatform(landing), c.returned);
        EXPECT_EQ(f.course.queue->LastLandedPlatform(), landing);
        auto after = f.course.Snapshot();
        ASSERT_EQ(after.size(), c.size);
        if (c.returned < 0) {
            EXPECT_EQ(after, before) << "nothing changes";
            continue;
        }
        EXPECT_EQ(after[0], landing);
        const int passed = c.returned;
        for (int i = 0; i < passed; ++i)
            EXPECT_FALSE(QueueFixture::Subscribed(before[static_cast<size_t>(i)]));
        if (c.mode == Mode::Endless && passed > 0) {
            EXPECT_GT(after.back()->object().position().z, lastZ)
                << "spawned ahead of the old last";
            for (size_t i = 1; i < after.size(); ++i)
                EXPECT_TRUE(QueueFixture::Subscribed(after[i]));
        }
        if (c.mode == Mode::Story) {
            EXPECT_EQ(f.level->size(), c.size) << "the level's own list shrinks with it";
        }

        // Passed platforms go at the end of the frame; the rest stay.
        std::vector<platform::Ref<Platform>> refs(before.begin(), before.end());
        f.ctx.Frames(1);
        for (size_t i = 0; i < refs.size(); ++i)
            EXPECT_EQ(refs[i].get() == nullptr, static_cast<int>(i) < passed) << "platform " << i;
        EXPECT_EQ(f.course.bonus->MultiplierTexts()->size(), c.size > 2 ? c.size - 2 : 0u);
    }
}

}  // namespace
}  // namespace platform_queue_test
