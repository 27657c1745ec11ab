#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/replay/RunCodec.h"
#include "e2e/E2eGame.h"
#include "e2e/E2eProgram.h"
#include "game/common/DailySeed.h"
#include "game/course/Platform.h"
#include "game/game_flow/RunShare.h"
#include "game/game_flow/ShareText.h"
#include "game/scenery/PlatformAnimation.h"
#include "platform/core/Calendar.h"
#include "platform/share/Sharing.h"
#include "platform/ui/Text.h"

namespace daily_course_test {
namespace {

using e2e::Game;
using e2e::SaveDir;
using game::GameState;

platform::DayNumber Day(const char* text) {
    return *platform::DayFromText(text);
}

/// Where the platforms of a game lay as they came (x and z: their height drops in
/// and bobs), the start platform first; and the game's own report at the end.
struct Course {
    std::vector<glm::vec2> places;
    std::vector<glm::vec2> bobs;  ///< the height each bobs to and its rest; 0, 0 when unset
    nlohmann::json report;
};

/// The bot plays a game from the start screen's `mode` until it has met `platforms`
/// platforms or fallen.
Course Play(uint64_t seed, app::StartMode mode, std::optional<platform::DayNumber> day, float skill,
            size_t platforms = 9) {
    SaveDir dir("daily-course");
    Game game(dir, {skill, mode, seed, platform::AdSettings{}, day});
    Course course;
    auto record = [&] {
        const game::PlatformList* list = game.queue().Platforms();
        if (!list) return;
        for (const auto& p : *list) {
            const glm::vec3 at = p->object().position();
            const glm::vec2 place(at.x, at.z);
            if (std::find(course.places.begin(), course.places.end(), place) != course.places.end())
                continue;
            course.places.push_back(place);
            const auto* animation = p->object().GetComponent<game::PlatformAnimation>();
            const auto& bob = animation->PresetBob();
            course.bobs.push_back(bob ? glm::vec2(bob->to, static_cast<float>(bob->delay))
                                      : glm::vec2(0.0f));
        }
    };
    const bool done = game.RunUntil(
        [&] {
            record();
            return course.places.size() >= platforms || game.state() == GameState::Lose;
        },
        600.0);
    EXPECT_TRUE(done);
    course.report = game.Report();
    return course;
}

size_t CommonLength(const Course& a, const Course& b) {
    return std::min(a.places.size(), b.places.size());
}

bool SamePrefix(const Course& a, const Course& b) {
    for (size_t i = 0; i < CommonLength(a, b); ++i)
        if (a.places[i] != b.places[i] || a.bobs[i] != b.bobs[i]) return false;
    return true;
}

TEST(DailyCourse, TwoPlayersOnTheSameDayMeetTheSamePlatforms) {
    // Different seeds and skills: the bots aim, shoot and land differently, the
    // sounds and the scenery draw differently; the course is the day's alone.
    const platform::DayNumber day = Day("2026-12-01");
    const Course a = Play(1, app::StartMode::Daily, day, 1.0f);
    const Course b = Play(2, app::StartMode::Daily, day, 0.9f);
    ASSERT_GE(CommonLength(a, b), 6u) << "both bots got well into the course";
    EXPECT_TRUE(SamePrefix(a, b));
    // The spawned platforms' bobs come with their places (the start platform's is its own).
    for (size_t i = 1; i < a.bobs.size(); ++i) EXPECT_NE(a.bobs[i].y, 0.0f) << i;
    for (const Course* c : {&a, &b}) {
        EXPECT_EQ(c->report["mode"], "daily");
        EXPECT_EQ(c->report["daily"], "2026-12-01");
        EXPECT_EQ(c->report["dailySeed"], std::to_string(game::DailySeed("2026-12-01")));
    }

    // What shows the comparison can fail: another day's course, and the same two
    // seeds in a plain endless game, whose course follows the run's seed.
    const Course other = Play(1, app::StartMode::Daily, Day("2026-12-02"), 1.0f);
    ASSERT_GE(CommonLength(a, other), 4u);
    EXPECT_FALSE(SamePrefix(a, other));
    const Course endless1 = Play(1, app::StartMode::Endless, std::nullopt, 1.0f);
    const Course endless2 = Play(2, app::StartMode::Endless, std::nullopt, 0.9f);
    ASSERT_GE(CommonLength(endless1, endless2), 4u);
    EXPECT_FALSE(SamePrefix(endless1, endless2));
    EXPECT_EQ(endless1.report["mode"], "endless");
    EXPECT_TRUE(endless1.report["daily"].is_null());
}

/// What a host's sink was handed.
struct RecordingSink : platform::ShareSink {
    std::vector<std::string> texts;
    platform::ShareOutcome Share(const std::string& text) override {
        texts.push_back(text);
        return platform::ShareOutcome::Copied;
    }
};

size_t Count(const std::string& text, const std::string& part) {
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

TEST(DailyCourse, TheStartScreensDailyThenTheEndPanelsShareHandTheResultToTheHost) {
    SaveDir dir("daily-share");
    Game game(dir, {std::nullopt, std::nullopt, 5, platform::AdSettings{}, Day("2026-12-01")});
    RecordingSink sink;
    game.engine().sharing().SetSink(&sink);
    game.Frames(1);
    ASSERT_TRUE(game.Shown("StartMenu"));
    game.Tap("DailyButton");
    ASSERT_EQ(game.state(), GameState::Play);
    ASSERT_EQ(game.controller().DailyDay(), Day("2026-12-01"));
    // A shot far to the side: the ball falls, and the end panel comes up.
    game.Frames(60);
    game.Drag({540.0f, 700.0f}, {1000.0f, 1300.0f});
    ASSERT_TRUE(game.RunUntil([&] { return game.state() == GameState::Lose; }, 30.0, false));
    platform::Button* share = nullptr;
    ASSERT_TRUE(game.RunUntil(
        [&] {
            share = game.Button("ShareButton");
            return share && share->Clickable() && share->object().activeInHierarchy();
        },
        10.0, false));
    game.Tap("ShareButton");
    ASSERT_EQ(sink.texts.size(), 1u);
    const std::string& text = sink.texts[0];
    const int points = game.Report()["allScores"].get<int>();
    EXPECT_EQ(text.rfind("Skyputt daily 2026-12-01: " + std::to_string(points) + " points", 0), 0u)
        << text;
    // The last line is the link that replays this very game.
    const std::string link = text.substr(text.rfind('\n') + 1);
    EXPECT_EQ(link.rfind(app::Options().site + "#run=", 0), 0u) << link;
    std::string error;
    const auto run = app::replay::RunFromLink(link, error);
    ASSERT_TRUE(run) << error;
    EXPECT_EQ(run->mode, "daily");
    EXPECT_EQ(run->day, "2026-12-01");
    EXPECT_EQ(run->claim.points, points);
    const platform::Text* label = share->object().GetComponent<game::RunShare>()->label.get();
    EXPECT_EQ(label->text, "COPIED");
    game.FramesWithoutBot(150);
    EXPECT_EQ(label->text, "SHARE") << "the confirmation goes after a moment";
    const nlohmann::json report = game.Report();
    EXPECT_EQ(report["shared"]["count"], 1);
    EXPECT_EQ(report["shared"]["lastText"], text);
    EXPECT_EQ(report["dailyStreak"], 1);
    EXPECT_EQ(report["dailyBest"], points);
}

TEST(DailyCourse, AGameALandingShowsOneSymbolALanding) {
    SaveDir dir("daily-rings");
    Game game(dir, {0.7f, app::StartMode::Daily, 3, platform::AdSettings{}, Day("2026-11-20")});
    RecordingSink sink;
    game.engine().sharing().SetSink(&sink);
    ASSERT_TRUE(game.RunUntil([&] { return game.state() == GameState::Lose; }, 600.0));
    const auto* hub = game.Find<game::EventQueueController>();
    const std::vector<int> rings = hub->BookedRings();
    ASSERT_GE(rings.size(), 2u);
    ASSERT_TRUE(
        game.RunUntil([&] { return game.Button("ShareButton")->Clickable(); }, 10.0, false));
    game.Tap("ShareButton");
    ASSERT_EQ(sink.texts.size(), 1u);
    const std::string& text = sink.texts[0];
    size_t symbols = 0;
    for (int ring : {100, 50, 30, 10, 1}) symbols += Count(text, game::RingSymbol(ring));
    EXPECT_EQ(symbols, rings.size()) << text;
}

TEST(DailyCourse, AnInputScriptTappingDailyThenShareSharesThatDaysResult) {
    // The program's own screen, game-screen pixels: Daily at the start screen's
    // foot, a shot far to the side, then the end panel's Share.
    SaveDir dir("daily-script");
    const std::filesystem::path script = dir.path() / "share.txt";
    std::ofstream(script) << "0.5 down 540 320\n0.6 up 540 320\n"
                             "2.0 down 540 700\n2.1 move 1000 1300\n2.2 up 1000 1300\n"
                             "9.0 down 540 448\n9.1 up 540 448\n";
    const nlohmann::json report =
        e2e::RunProgram("--seed 1 --seconds 9.5 --input-script " + script.string() +
                        " --save-dir " + dir.path().string());
    // Nothing but the tap pressed Daily: today's course (or yesterday's, had midnight
    // passed between the tap and now).
    EXPECT_EQ(report["mode"], "daily");
    ASSERT_TRUE(report["daily"].is_string());
    const std::string day = report["daily"];
    const platform::DayNumber today = platform::SystemToday();
    EXPECT_TRUE(day == platform::DayText(today) || day == platform::DayText(today - 1)) << day;
    EXPECT_EQ(report["state"], "Lose");
    // Headless there is no clipboard: the text is kept, and the run says what it was.
    EXPECT_EQ(report["shared"]["count"], 1);
    // Its link is the run's own, the one the report gives.
    EXPECT_EQ(report["shared"]["lastText"],
              "Skyputt daily " + day + ": 0 points\n" + report["lastRunLink"].get<std::string>());
}

TEST(DailyCourse, ADailyRunReplaysOnItsOwnDaysCourseWhateverTheDay) {
    // Recorded on a past day's course; replayed today, it must meet that day's platforms.
    SaveDir dir("daily-replay");
    const nlohmann::json played = e2e::RunProgram(
        "--autoplay=0.6 --games 1 --seed 3 --daily 2026-12-01 --save-dir " + dir.path().string());
    ASSERT_TRUE(played["lastRunLink"].is_string());
    const nlohmann::json replayed =
        e2e::RunProgram("--replay " + played["lastRunLink"].get<std::string>());
    EXPECT_EQ(replayed["daily"], "2026-12-01");
    EXPECT_EQ(replayed["replay"]["mode"], "daily");
    EXPECT_EQ(replayed["replay"]["matched"], true) << replayed["replay"].dump();
    EXPECT_EQ(replayed["allScores"], played["allScores"]);
}

TEST(DailyCourse, TheStreakFollowsTheDaysPlayedFromOneSaveToTheNext) {
    SaveDir dir("daily-streak");
    const std::string save = " --save-dir " + dir.path().string();
    struct Step {
        const char* day;
        int streak;
    };
    // Each run plays one day's course to its end with the weakest bot.
    const Step steps[] = {
        {"2026-12-01", 1}, {"2026-12-02", 2}, {"2026-12-02", 2},  // the same day twice
        {"2026-12-04", 1},                                        // a day missed
        {"2026-12-03", 1},  // the clock set back: nothing counts, the streak shows as it was
        {"2026-12-05", 2},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.day);
        const nlohmann::json report =
            e2e::RunProgram(std::string("--autoplay=0 --games 1 --seed 4 --daily ") + s.day + save);
        EXPECT_EQ(report["daily"], s.day);
        EXPECT_EQ(report["gamesEnded"], 1);
        EXPECT_EQ(report["dailyStreak"], s.streak);
    }
}

}  // namespace
}  // namespace daily_course_test
