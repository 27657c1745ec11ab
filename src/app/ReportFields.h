#pragma once
#include <nlohmann/json.hpp>

#include "platform/runtime/Engine.h"

namespace game {
class GameTally;
}  // namespace game

namespace app {

// Each area of the game writes its own part of the run report, in its own file
// under src/app/report/, so the areas grow without touching each other. A field
// the game cannot say yet is null.

/// The shot and the ball: "shots", "ball".
void AddShotFields(nlohmann::json& report, platform::Engine& engine);
/// The course: "level", "landings", "difficulty".
void AddCourseFields(nlohmann::json& report, platform::Engine& engine);
/// The flow of games and their scores: "state", "mode" ("daily" for a course of
/// the day), "money", "allScores", "multiplier", from the run's tally "gamesEnded",
/// "wins", "losses"; the course of the day: "daily" (its "YYYY-MM-DD"), "dailySeed" (decimal text),
/// "dailyBest", "dailyStreak"; and "shared", the texts handed to share ("count",
/// "lastText").
void AddFlowFields(nlohmann::json& report, platform::Engine& engine, const game::GameTally& tally);
/// What the scene holds now: "runtime" with "objects", "components", "tweens" and
/// "sequences", so a long run shows whether any of them piles up.
void AddRuntimeFields(nlohmann::json& report, platform::Engine& engine);
/// The ball skins and sticks: "balls" (open skins by name, the current one) and
/// "sticks" (bought, current).
void AddCollectionFields(nlohmann::json& report, platform::Engine& engine);
/// "buttons": every shown, active button with its scene path, its rectangle on
/// the game screen in input-script pixels (x, y of the lower-left corner, width,
/// height) and whether it can be pressed.
void AddButtonFields(nlohmann::json& report, platform::Engine& engine);
/// The adverts: "ads", with what the network did (loads requested, loaded,
/// failed; adverts shown, closed early, played to the end; rewards called
/// back; interstitials shown), the rewards the game applied and the stored
/// "Restart" count.
void AddAdvertFields(nlohmann::json& report, platform::Engine& engine);

}  // namespace app
