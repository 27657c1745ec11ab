#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "e2e/E2eGame.h"
#include "game/adverts/CoinMultiplierAd.h"
#include "game/common/SettingsKeys.h"
#include "game/game_flow/TotalScore.h"

namespace banked_coins_test {
namespace {

using e2e::Game;
using e2e::SaveDir;
using game::GameState;
namespace keys = game::keys;
namespace fs = std::filesystem;

constexpr int kAdvertSeconds = 20;  // long enough to leave in the middle of it

/// A story level won by the bot (seed 11 wins the first level), the end panel
/// up and the bot's hands off it; the steps then play one order of events.
struct WonGame {
    SaveDir dir;
    Game game;
    int total = 0;  // the points won: the panel's x1 total

    static platform::AdSettings Network() {
        platform::AdSettings ads;
        ads.duration = kAdvertSeconds;
        return ads;
    }
    explicit WonGame(const std::string& name)
        : dir("banked-" + name), game(dir, {1.0f, app::StartMode::Story, 11, Network()}) {
        EXPECT_TRUE(game.RunUntil([&] { return game.state() == GameState::Win; }, 300.0));
        total = std::stoi(game.Find<game::TotalScorePresenter>()->TotalScore());
    }
    void Seconds(double s) { game.FramesWithoutBot(static_cast<int>(s * 60)); }
    /// What a kill -9 now leaves on the disk: the save folder copied as it is.
    void CopySaveTo(const SaveDir& to) const {
        fs::copy_file(dir.path() / "settings.json", to.path() / "settings.json",
                      fs::copy_options::overwrite_existing);
    }
};

/// A launch on `dir` after the game before it ended: its balance and level,
/// read once it has played a few frames of its own.
struct Relaunch {
    int money, level;
};
Relaunch RelaunchOn(const SaveDir& dir) {
    Game next(dir, {std::nullopt, std::nullopt, 5, {}});
    next.FramesWithoutBot(120);
    return {next.store().GetInt(keys::kMoney), next.store().GetInt(keys::kLevel)};
}

TEST(BankedCoins, EveryOrderOfPanelAdvertContinueAndLeavingPaysTheTotalOnce) {
    enum class Leave { Quit, Kill };
    struct Case {
        const char* name;
        std::function<void(WonGame&)> steps;
        Leave leave;
        int factor;  // the balance after the relaunch, in totals
    };
    auto x5 = [](WonGame& w) {
        w.game.Tap("RewardButton");
        ASSERT_TRUE(w.game.Shown("AdvertCard/Card"));
        w.Seconds(kAdvertSeconds + 1.0);
        ASSERT_EQ(w.game.Find<game::TotalScorePresenter>()->Multiplier(), "x5");
    };
    auto intoTheAdvert = [](WonGame& w) {
        w.game.Tap("RewardButton");
        ASSERT_TRUE(w.game.Shown("AdvertCard/Card"));
        w.Seconds(kAdvertSeconds / 2.0);
        ASSERT_TRUE(w.game.Shown("AdvertCard/Card"));
    };
    auto proceed = [](WonGame& w) {
        w.game.Tap("ContinueButton");
        w.Seconds(1.5);  // the restart
    };
    const std::vector<Case> cases{
        {"x5 completes then continue",
         [&](WonGame& w) {
             x5(w);
             proceed(w);
         },
         Leave::Quit, 5},
        {"continue twice",
         [&](WonGame& w) {
             w.game.Tap("ContinueButton");
             w.game.Find<game::TotalScore>()->Continue();
             w.Seconds(1.5);
         },
         Leave::Quit, 1},
        {"the advert closed early, then continue",
         [&](WonGame& w) {
             intoTheAdvert(w);
             w.game.Tap("CloseAdvert");
             w.Seconds(1.0);
             proceed(w);
         },
         Leave::Quit, 1},
        {"quit on the panel", [](WonGame&) {}, Leave::Quit, 1},
        {"kill on the panel", [](WonGame&) {}, Leave::Kill, 1},
        {"quit during the advert", intoTheAdvert, Leave::Quit, 1},
        {"kill during the advert", intoTheAdvert, Leave::Kill, 1},
        {"hide during the advert, then kill",
         [&](WonGame& w) {
             intoTheAdvert(w);
             w.game.store().Save();  // what a hidden window or page does
         },
         Leave::Kill, 1},
        {"kill after the x5 reward, before continue", x5, Leave::Kill, 5},
        {"x5 completes, continue, then kill in the second before the restart",
         [&](WonGame& w) {
             x5(w);
             w.game.Tap("ContinueButton");
         },
         Leave::Kill, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WonGame w(c.name);
        ASSERT_GT(w.total, 0);
        // A player who stays sees the panel as always: the points, x1, the total.
        auto* panel = w.game.Find<game::TotalScorePresenter>();
        EXPECT_EQ(panel->Multiplier(), "x1");
        EXPECT_EQ(panel->Score(), std::to_string(w.total));
        c.steps(w);
        Relaunch after{};
        if (c.leave == Leave::Kill) {
            SaveDir left(std::string("banked-left-") + c.name);
            w.CopySaveTo(left);
            after = RelaunchOn(left);
        } else {
            w.game.Quit();
            after = RelaunchOn(w.dir);
        }
        EXPECT_EQ(after.money, c.factor * w.total);
        EXPECT_EQ(after.level, 1);
        EXPECT_TRUE(w.game.Errors().empty()) << w.game.Errors().front();
    }
}

TEST(BankedCoins, AfterContinueNeitherButtonStartsAnAdvert) {
    WonGame w("after-continue");
    const int loads = w.game.engine().sceneLoads();
    w.game.Tap("ContinueButton");
    platform::Button* reward = w.game.Button("RewardButton");
    ASSERT_NE(reward, nullptr);
    EXPECT_FALSE(reward->Clickable());
    EXPECT_FALSE(w.game.Button("ContinueButton")->Clickable());
    // Nor the operation itself, as a second binding would call it.
    w.game.Find<game::CoinMultiplierAd>()->ShowRewardedInterstitialAd();
    w.game.FramesWithoutBot(1);
    EXPECT_FALSE(w.game.Shown("AdvertCard/Card"));
    w.Seconds(1.5);  // the restart: nothing carried into the new scene
    EXPECT_EQ(w.game.engine().sceneLoads(), loads + 1);
    EXPECT_FALSE(w.game.Shown("AdvertCard/Card"));
    w.Seconds(kAdvertSeconds + 1.0);
    EXPECT_EQ(w.game.store().GetInt(keys::kMoney), w.total);
    EXPECT_FALSE(w.game.engine().ads().OnScreen().has_value());
}

}  // namespace
}  // namespace banked_coins_test
