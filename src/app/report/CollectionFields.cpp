/*
 * Reports the open balls, the bought golf sticks and the current one of each, read from holder
 * components in the live scene. Both keys start as null and each helper replaces its own only when
 * it finds its holder, so null means there was no holder to ask.
 */
#include <cstdint>

#include "app/ReportFields.h"
#include "game/collection/BallOpeners.h"
#include "game/collection/BallsHolder.h"
#include "game/collection/GolfStickDataHolder.h"
#include "game/collection/GolfSticksName.h"
#include "platform/scene/Scene.h"

namespace app {

namespace {

// A name without a text is written as its number, so the entry is not lost.
nlohmann::json StickName(game::GolfSticksName name) {
    if (const char* text = game::GolfSticksNameText(name)) return text;
    return static_cast<int32_t>(name);
}

void AddBalls(nlohmann::json& report, platform::Scene& scene) {
    auto* holder = scene.FindObjectOfType<game::BallsHolder>(true);
    if (!holder) return;
    // Stays an empty list when the scene has no openers; the current ball is reported all the
    // same.
    nlohmann::json open = nlohmann::json::array();
    if (auto* openers = scene.FindObjectOfType<game::BallOpeners>(true))
        for (game::BallsName name : openers->OpenedBallsQuiet())
            open.push_back(game::BallsNameText(name));
    report["balls"] = {{"open", open},
                       {"current", game::BallsNameText(holder->GetCurrentBallIdByName())}};
}

void AddSticks(nlohmann::json& report, platform::Scene& scene) {
    auto* holder = scene.FindObjectOfType<game::GolfStickDataHolder>(true);
    if (!holder) return;
    nlohmann::json bought = nlohmann::json::array();
    // The cast needs the stick names to be numbered from 0 to kGolfSticksNameCount - 1 without
    // gaps.
    for (int k = 0; k < game::kGolfSticksNameCount; ++k) {
        const auto name = static_cast<game::GolfSticksName>(k);
        if (holder->BoughtFlag(name) == 1) bought.push_back(StickName(name));
    }
    report["sticks"] = {{"bought", bought},
                        {"current", StickName(holder->GetCurrentStickIdByName())}};
}

}  // namespace

void AddCollectionFields(nlohmann::json& report, platform::Engine& engine) {
    report["balls"] = nullptr;
    report["sticks"] = nullptr;
    if (!engine.HasScene()) return;
    AddBalls(report, engine.scene());
    AddSticks(report, engine.scene());
}

}  // namespace app
