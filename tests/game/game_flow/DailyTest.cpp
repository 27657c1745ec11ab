#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "game/common/DailySeed.h"
#include "game/common/SettingsKeys.h"
#include "game/game_flow/DailyPresenter.h"
#include "game/game_flow/DailyRecord.h"
#include "game/game_flow/ShareText.h"
#include "platform/core/Calendar.h"
#include "platform/store/SettingsStore.h"

namespace daily_test {
namespace {

using game::DailyRecord;
namespace keys = game::keys;

TEST(DailySeed, IsTheFnv1a64HashOfTheDaysText) {
    struct Case {
        const char* text;
        uint64_t seed;
    };
    // The first two are the hash's published values; the days were hashed apart
    // from this code. A change here changes every player's course of that day.
    const Case cases[] = {
        {"", 0xcbf29ce484222325ULL},
        {"a", 0xaf63dc4c8601ec8cULL},
        {"1970-01-01", 8492760844693528672ULL},
        {"2026-12-01", 1755020995787274575ULL},
        {"2027-01-03", 16555416574651853646ULL},
        {"2027-01-04", 16555419873186738279ULL},
    };
    for (const Case& c : cases) EXPECT_EQ(game::DailySeed(c.text), c.seed) << c.text;
}

/// The save after a list of games, each a day and its points, as the record sees it on `today`.
struct Games {
    std::vector<std::pair<const char*, int>> played;
    const char* today;
};

struct Seen {
    int streak;
    int best;
};

Seen Play(const Games& games, platform::MemorySettingsStore& store) {
    DailyRecord record(store);
    for (const auto& [day, points] : games.played)
        record.GameEnded(*platform::DayFromText(day), points);
    const int today = *platform::DayFromText(games.today);
    return {record.StreakOn(today), record.BestOn(today)};
}

TEST(DailyRecord, TheStreakCountsDaysInARowAndTheBestIsTodaysOwn) {
    struct Case {
        const char* name;
        Games games;
        Seen seen;
    };
    const Case cases[] = {
        {"nothing played yet", {{}, "2027-01-03"}, {0, 0}},
        {"one game today", {{{"2027-01-03", 40}}, "2027-01-03"}, {1, 40}},
        {"yesterday: the streak stands while today is still to play",
         {{{"2027-01-02", 40}}, "2027-01-03"},
         {1, 0}},
        {"yesterday and today", {{{"2027-01-02", 40}, {"2027-01-03", 30}}, "2027-01-03"}, {2, 30}},
        {"three days in a row over a month's end",
         {{{"2026-12-31", 1}, {"2027-01-01", 2}, {"2027-01-02", 3}}, "2027-01-02"},
         {3, 3}},
        {"a day missed ends it", {{{"2027-01-01", 40}, {"2027-01-02", 40}}, "2027-01-04"}, {0, 0}},
        {"a gap, then a new streak of one",
         {{{"2027-01-01", 40}, {"2027-01-02", 40}, {"2027-01-04", 20}}, "2027-01-04"},
         {1, 20}},
        {"the same day twice counts once and keeps the better",
         {{{"2027-01-02", 40}, {"2027-01-03", 30}, {"2027-01-03", 90}, {"2027-01-03", 10}},
          "2027-01-03"},
         {2, 90}},
        {"a clock set back: the older day changes nothing",
         {{{"2027-01-02", 40}, {"2027-01-03", 30}, {"2027-01-01", 500}}, "2027-01-03"},
         {2, 30}},
        {"a clock set back shows the streak it made, not a best of another day",
         {{{"2027-01-02", 40}, {"2027-01-03", 30}}, "2027-01-01"},
         {2, 0}},
        {"the clock comes back: the streak goes on from its last day",
         {{{"2027-01-02", 40}, {"2027-01-03", 30}, {"2027-01-01", 5}, {"2027-01-04", 7}},
          "2027-01-04"},
         {3, 7}},
        {"a negative score counts as none", {{{"2027-01-03", -5}}, "2027-01-03"}, {1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::MemorySettingsStore store;
        const Seen seen = Play(c.games, store);
        EXPECT_EQ(seen.streak, c.seen.streak);
        EXPECT_EQ(seen.best, c.seen.best);
    }
}

TEST(DailyRecord, ADamagedStreakStartsAgainRatherThanGoingNegative) {
    platform::MemorySettingsStore store;
    store.SetInt(keys::kDailyLastDay, *platform::DayFromText("2027-01-02"));
    store.SetInt(keys::kDailyStreak, -7);
    DailyRecord record(store);
    record.GameEnded(*platform::DayFromText("2027-01-03"), 10);
    EXPECT_EQ(store.GetInt(keys::kDailyStreak), 1);
    store.SetInt(keys::kDailyStreak, INT32_MAX);
    record.GameEnded(*platform::DayFromText("2027-01-04"), 10);
    EXPECT_EQ(store.GetInt(keys::kDailyStreak), INT32_MAX) << "a streak at the top stays there";
}

TEST(ShareText, ADailyGivesTheDayThePointsASymbolALandingAndTheLink) {
    struct Case {
        const char* name;
        game::SharedResult result;
        std::string text;
    };
    const std::string T = "\xF0\x9F\x8E\xAF", S = "\xE2\xAD\x90", A = "\xF0\x9F\x94\xBA",
                      D = "\xF0\x9F\x94\xB9", Q = "\xE2\x96\xAB\xEF\xB8\x8F", O = "\xC2\xB7";
    const std::string link = "https://skyputt.example/#run=AAEC";
    const Case cases[] = {
        {"every ring",
         {"2027-01-03", 191, {100, 50, 30, 10, 1}, link},
         "Skyputt daily 2027-01-03: 191 points\n" + T + S + A + D + Q + "\n" + link},
        {"a ring the game does not have is a dot",
         {"2027-01-03", 7, {7, 100}, link},
         "Skyputt daily 2027-01-03: 7 points\n" + O + T + "\n" + link},
        {"ten landings a line",
         {"2027-01-03", 1100, std::vector<int>(11, 100), link},
         "Skyputt daily 2027-01-03: 1100 points\n" + T + T + T + T + T + T + T + T + T + T + "\n" +
             T + "\n" + link},
        {"a fall before any landing",
         {"2027-01-03", 0, {}, link},
         "Skyputt daily 2027-01-03: 0 points\n" + link},
        {"one point", {"2027-01-03", 1, {1}, ""}, "Skyputt daily 2027-01-03: 1 point\n" + Q},
        {"not a daily: the score and the link",
         {std::nullopt, 420, {100, 50}, link},
         "Skyputt: 420 points\n" + link},
        {"not a daily and no link", {std::nullopt, 420, {100}, ""}, "Skyputt: 420 points"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(game::ShareText(c.result), c.text);
    }
}

TEST(ShareText, EachRingHasASymbolOfItsOwn) {
    const int rings[] = {100, 50, 30, 10, 1};
    for (int a : rings)
        for (int b : rings)
            if (a != b) {
                EXPECT_STRNE(game::RingSymbol(a), game::RingSymbol(b)) << a << " " << b;
            }
}

TEST(DailyPresenter, TheStartScreensLineShowsTheBestAndTheStreak) {
    EXPECT_EQ(game::DailyPresenter::Line(0, 0), "TODAY'S COURSE");
    EXPECT_EQ(game::DailyPresenter::Line(120, 3), "BEST 120   STREAK 3");
    EXPECT_EQ(game::DailyPresenter::Line(0, 4), "BEST 0   STREAK 4");
    EXPECT_EQ(game::DailyPresenter::Line(55, 0), "BEST 55");
}

}  // namespace
}  // namespace daily_test
