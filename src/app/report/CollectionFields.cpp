#include <cstdint>

#include "app/ReportFields.h"
#include "game/collection/BallRecord.h"
#include "game/collection/BallsHolder.h"
#include "game/collection/GolfStickDataHolder.h"
#include "game/collection/GolfSticksName.h"
#include "game/common/SettingsKeys.h"
#include "platform/scene/Scene.h"
#include "platform/store/SettingsStore.h"

namespace app {

namespace {

nlohmann::json StickName(game::GolfSticksName name) {
    if (const char* text = game::GolfSticksNameText(name)) return text;
    return static_cast<int32_t>(name);
}

void AddBalls(nlohmann::json& report, platform::Scene& scene, platform::SettingsStore& store) {
    auto* holder = scene.FindObjectOfType<game::BallsHolder>(true);
    if (!holder) return;
    // Read from the record without the game's own log lines; the digits follow
    // the holder's order, as the unlock list does.
    const int32_t record = store.GetInt(game::keys::kBallOpen);
    nlohmann::json open = nlohmann::json::array();
    const auto& all = holder->AllBalls();
    for (size_t k = 0; k < all.size(); ++k)
        if (game::BallRecord::IsOpen(record, static_cast<int>(k)))
            open.push_back(game::BallsNameText(all[k].first));
    report["balls"] = {{"open", open},
                       {"current", game::BallsNameText(holder->GetCurrentBallIdByName())}};
}

void AddSticks(nlohmann::json& report, platform::Scene& scene, platform::SettingsStore& store) {
    auto* holder = scene.FindObjectOfType<game::GolfStickDataHolder>(true);
    if (!holder) return;
    nlohmann::json bought = nlohmann::json::array();
    for (int k = 0; k < game::kGolfSticksNameCount; ++k) {
        const auto name = static_cast<game::GolfSticksName>(k);
        if (game::StickBoughtFlag(store, name) == 1) bought.push_back(StickName(name));
    }
    report["sticks"] = {{"bought", bought},
                        {"current", StickName(holder->GetCurrentStickIdByName())}};
}

}  // namespace

void AddCollectionFields(nlohmann::json& report, platform::Engine& engine) {
    report["balls"] = nullptr;
    report["sticks"] = nullptr;
    if (!engine.HasScene()) return;
    AddBalls(report, engine.scene(), engine.store());
    AddSticks(report, engine.scene(), engine.store());
}

}  // namespace app
