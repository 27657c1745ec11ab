#include <string>

#include "app/ReportFields.h"
#include "game/common/SettingsKeys.h"
#include "game/game_flow/DailyRecord.h"
#include "game/game_flow/GameController.h"
#include "game/game_flow/GameTally.h"
#include "game/scoring/EndlessScoreCalculator.h"
#include "game/scoring/ScoresCalculator.h"
#include "platform/scene/Scene.h"
#include "platform/share/Sharing.h"
#include "platform/store/SettingsStore.h"

namespace app {

namespace {

const char* PhaseName(platform::Board::Phase phase) {
    switch (phase) {
        case platform::Board::Phase::Idle:
            return "idle";
        case platform::Board::Phase::Sending:
            return "sending";
        case platform::Board::Phase::Verifying:
            return "verifying";
        case platform::Board::Phase::Reading:
            return "reading";
        case platform::Board::Phase::Shown:
            return "shown";
        case platform::Board::Phase::Offline:
            break;
    }
    return "offline";
}

/// The day's board as the game sees it: whether there is one, what it is at,
/// the runs waiting, and the player's rank once read.
nlohmann::json BoardField(platform::Board& board) {
    nlohmann::json field = {{"online", board.online()},
                            {"phase", PhaseName(board.phase())},
                            {"queued", board.queue().size()},
                            {"top", board.top().size()}};
    field["rank"] = board.rank() ? nlohmann::json(board.rank()->rank) : nlohmann::json();
    if (board.online()) field["name"] = board.name();
    return field;
}

nlohmann::json StateName(game::GameState state) {
    if (const char* name = game::GameStateName(state)) return name;
    return static_cast<int>(state);
}

nlohmann::json ModeName(game::ModeEnum mode) {
    switch (mode) {
        case game::ModeEnum::Story:
            return "story";
        case game::ModeEnum::Endless:
            return "endless";
    }
    return static_cast<int>(mode);
}

void AddScoreFields(nlohmann::json& report, platform::Scene& scene) {
    auto* scores = scene.FindObjectOfType<game::ScoresCalculator>(true);
    if (!scores) return;
    report["allScores"] = scores->AllScores();
    // The endless multiplier of the game running now; story games have none.
    if (auto* endless = dynamic_cast<game::EndlessScoreCalculator*>(scores->BaseScoreCalculator()))
        report["multiplier"] = endless->Multiplier();
}

/// The course of the day: the day and seed of the game running now (null for
/// other games), and the save's best and streak as of the calendar's today.
void AddDailyFields(nlohmann::json& report, platform::Engine& engine,
                    const game::GameController* controller) {
    report["daily"] = nullptr;
    report["dailySeed"] = nullptr;
    if (controller && controller->DailyDay()) {
        report["daily"] = platform::DayText(*controller->DailyDay());
        // As text: a 64-bit seed read as a JavaScript number loses its last digits.
        report["dailySeed"] = std::to_string(*controller->DailySeed());
    }
    const game::DailyRecord record(engine.store());
    const platform::DayNumber today = engine.calendar().Today();
    report["dailyBest"] = record.BestOn(today);
    report["dailyStreak"] = record.StreakOn(today);
}

}  // namespace

void AddFlowFields(nlohmann::json& report, platform::Engine& engine, const game::GameTally& tally) {
    for (const char* key :
         {"state", "mode", "money", "allScores", "multiplier", "gamesEnded", "wins", "losses"})
        report[key] = nullptr;
    // The stored balance, whether or not the scene shows it.
    report["money"] = engine.store().GetInt(game::keys::kMoney);
    const game::GameController* controller = nullptr;
    if (engine.HasScene()) {
        platform::Scene& scene = engine.scene();
        controller = scene.FindObjectOfType<game::GameController>(true);
        if (controller) {
            report["state"] = StateName(controller->State());
            report["mode"] = controller->DailyDay() ? nlohmann::json("daily")
                                                    : ModeName(controller->StoredMode());
        }
        AddScoreFields(report, scene);
    }
    AddDailyFields(report, engine, controller);
    report["shared"] = {{"count", engine.sharing().shareCount()},
                        {"lastText", engine.sharing().lastText()}};
    report["board"] = BoardField(engine.sharing().board());
    report["gamesEnded"] = tally.gamesEnded;
    report["wins"] = tally.wins;
    report["losses"] = tally.losses;
}

}  // namespace app
