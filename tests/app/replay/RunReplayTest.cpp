#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/HeadlessRunner.h"
#include "app/Options.h"
#include "app/replay/Base64Url.h"
#include "app/replay/RunCodec.h"
#include "support/TempFolder.h"

namespace run_replay_test {
namespace {

namespace fs = std::filesystem;

struct Played {
    int exit = 0;
    nlohmann::json report;
    std::string err;
};

/// One headless run in this process, its report read back.
Played Play(app::Options options) {
    options.headless = true;
    options.report = "-";
    std::ostringstream out, err;
    Played played;
    played.exit = app::HeadlessRunner(options).Run(out, err);
    played.err = err.str();
    if (played.exit == app::kExitOk) played.report = nlohmann::json::parse(out.str());
    return played;
}

app::Options BotGame(app::StartMode mode, uint64_t seed, int games, float skill,
                     const fs::path& save) {
    app::Options options;
    options.autoplay = skill;
    options.mode = mode;
    options.seed = seed;
    options.games = games;
    options.saveDir = save.string();
    return options;
}

app::Options Replay(const std::string& fileOrLink) {
    app::Options options;
    options.replay = fileOrLink;
    return options;
}

// Bot games, some of several games in one launch: a later game's run begins
// after a restart, with the clock, the store and the course the games before left.
TEST(RunReplay, BotGamesReplayToTheirClaims) {
    struct Case {
        app::StartMode mode;
        uint64_t seed;
        int games;
        float skill;
    };
    const Case cases[] = {
        {app::StartMode::Story, 3, 1, 1.0f},    {app::StartMode::Story, 8, 3, 0.6f},
        {app::StartMode::Endless, 5, 1, 0.4f},  {app::StartMode::Endless, 21, 2, 0.5f},
        {app::StartMode::Endless, 34, 1, 0.8f},
    };
    support::TempFolder dir;
    for (const Case& c : cases) {
        const std::string name = std::to_string(c.seed);
        const Played recorded = Play(BotGame(c.mode, c.seed, c.games, c.skill, dir / name));
        ASSERT_EQ(recorded.exit, app::kExitOk) << recorded.err;
        ASSERT_TRUE(recorded.report["lastRunLink"].is_string()) << name;
        const std::string link = recorded.report["lastRunLink"];
        EXPECT_EQ(link.rfind("https://skyputt.example/play/#run=", 0), 0u);

        const Played replayed = Play(Replay(link));
        ASSERT_EQ(replayed.exit, app::kExitOk) << replayed.err;
        EXPECT_EQ(replayed.err, "") << name;
        const nlohmann::json& outcome = replayed.report["replay"];
        EXPECT_TRUE(outcome["matched"].get<bool>()) << name << ": " << outcome.dump();
        // The replay's own report says the same of the game as the claim.
        EXPECT_EQ(replayed.report["allScores"], outcome["claimed"]["points"]) << name;
        EXPECT_EQ(replayed.report["landings"], outcome["claimed"]["landings"]) << name;
        EXPECT_EQ(replayed.report["state"], outcome["claimed"]["state"]) << name;
    }
}

TEST(RunReplay, KeptRunsReplayFromTheirFiles) {
    support::TempFolder dir;
    const fs::path save = dir / "save";
    ASSERT_EQ(Play(BotGame(app::StartMode::Story, 8, 2, 1.0f, save)).exit, app::kExitOk);
    ASSERT_EQ(Play(BotGame(app::StartMode::Endless, 5, 1, 0.4f, save)).exit, app::kExitOk);
    for (const char* kept : {"story-0.run", "story-1.run", "endless.run"}) {
        ASSERT_TRUE(fs::exists(save / "runs" / kept)) << kept;
        const Played replayed = Play(Replay((save / "runs" / kept).string()));
        ASSERT_EQ(replayed.exit, app::kExitOk) << replayed.err;
        EXPECT_TRUE(replayed.report["replay"]["matched"].get<bool>()) << kept;
    }
}

/// The link of a short story game, as a run to change.
app::replay::RecordedRun ShortRun(const fs::path& save) {
    const Played recorded = Play(BotGame(app::StartMode::Story, 3, 1, 1.0f, save));
    std::string error;
    auto run = app::replay::RunFromLink(recorded.report["lastRunLink"].get<std::string>(), error);
    EXPECT_TRUE(run) << error;
    return run.value_or(app::replay::RecordedRun{});
}

TEST(RunReplay, AClaimTheGameDoesNotBearOutIsNamed) {
    support::TempFolder dir;
    const app::replay::RecordedRun run = ShortRun(dir / "save");
    struct Case {
        void (*change)(app::replay::RecordedRun&);
        const char* differs;
    };
    const Case cases[] = {
        {[](app::replay::RecordedRun& r) { r.claim.points += 50; }, "points"},
        {[](app::replay::RecordedRun& r) { r.claim.state = "Lose"; }, "state"},
        {[](app::replay::RecordedRun& r) { r.claim.rings.push_back(100); }, "rings"},
        {[](app::replay::RecordedRun& r) { r.claim.money += 1; }, "money"},
        // Drags from elsewhere play another game.
        {[](app::replay::RecordedRun& r) {
             for (auto& event : r.events) event.pointer.position.y += 90.0f;
         },
         nullptr},
    };
    for (const Case& c : cases) {
        app::replay::RecordedRun changed = run;
        c.change(changed);
        const Played replayed =
            Play(Replay(app::replay::RunLink(changed, "https://skyputt.example/")));
        ASSERT_EQ(replayed.exit, app::kExitOk) << replayed.err;
        const nlohmann::json& outcome = replayed.report["replay"];
        EXPECT_FALSE(outcome["matched"].get<bool>()) << outcome.dump();
        if (c.differs) {
            EXPECT_EQ(outcome["differs"], c.differs);
        }
    }
}

TEST(RunReplay, RunsThisBuildCannotPlayAreRefusedWithAReason) {
    support::TempFolder dir;
    app::replay::RecordedRun other = ShortRun(dir / "save");
    other.build = "0.9.0+0000000000";
    std::string damaged = app::replay::RunLink(other, "https://skyputt.example/");
    damaged.resize(damaged.size() - 10);
    std::ofstream(dir / "garbage.run") << "not a run at all";
    struct Case {
        std::string replay;
        int exit;
        const char* message;
    };
    const Case cases[] = {
        {app::replay::RunLink(other, "https://skyputt.example/"), app::kExitCannotReplay,
         "recorded by another version of the game (0.9.0+0000000000)"},
        {damaged, app::kExitUsage, "this link is damaged"},
        {"https://skyputt.example/#run=%%%", app::kExitUsage, "characters a run's link never has"},
        {(dir / "garbage.run").string(), app::kExitUsage, "not a Skyputt run"},
        {(dir / "missing.run").string(), app::kExitUsage, "cannot read the run"},
    };
    for (const Case& c : cases) {
        const Played played = Play(Replay(c.replay));
        EXPECT_EQ(played.exit, c.exit) << c.replay.substr(0, 60);
        EXPECT_NE(played.err.find(c.message), std::string::npos) << played.err;
    }
}

}  // namespace
}  // namespace run_replay_test
