#include "support/DailyRunMaker.h"

#include <nlohmann/json.hpp>

#include "app/GameSession.h"
#include "app/HeadlessRunner.h"
#include "app/RunReport.h"
#include "game/common/SettingsKeys.h"
#include "platform/core/Calendar.h"
#include "platform/store/SettingsStore.h"

namespace support {

app::replay::RecordedRun MakeDailyRun(const std::string& day, uint64_t seed, float skill) {
    app::Options options;
    options.headless = true;
    options.seed = seed;
    options.autoplay = skill;
    options.mode = app::StartMode::Daily;
    options.daily = platform::DayFromText(day);
    app::GameSession session(
        options, [](platform::Log&) { return std::make_unique<platform::MemorySettingsStore>(); });
    session.Load(app::GameSession::SceneFile(options));
    platform::Engine& engine = session.engine();

    app::replay::RecordedRun run;
    run.build = "test";
    run.seed = seed;
    run.mode = "daily";
    run.day = day;
    engine.input().SetListener([&](const platform::PointerEvent& event) {
        run.events.push_back({static_cast<uint32_t>(engine.time().frameCount), event});
    });
    // A daily game ends well inside this; a bot that never ends its game still stops.
    constexpr uint32_t kMaxFrames = 10u * 60u * 60u;
    uint32_t frames = 0;
    while (frames < kMaxFrames && session.tally().GamesEnded() < 1) {
        session.Frame(app::HeadlessRunner::kFrame);
        ++frames;
    }
    engine.input().SetListener({});
    nlohmann::json report = app::RunReport::Make(session, 0.0);
    run.claim.points = report.value("allScores", 0);
    run.claim.money = engine.store().GetInt(game::keys::kMoney);
    run.claim.landings = report["landings"].is_number() ? report["landings"].get<int>() : 0;
    run.claim.frames = frames;
    run.claim.state = report["state"].is_string() ? report["state"].get<std::string>() : "";
    return run;
}

}  // namespace support
