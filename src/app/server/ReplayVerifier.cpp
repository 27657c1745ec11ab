#include "app/server/ReplayVerifier.h"

#include <nlohmann/json.hpp>

#include "app/GameSession.h"
#include "app/HeadlessRunner.h"
#include "app/RunReport.h"
#include "app/replay/RunCodec.h"
#include "game/common/SettingsKeys.h"
#include "platform/core/Calendar.h"
#include "platform/store/SettingsStore.h"

namespace app::server {
namespace {

int32_t Setting(const replay::RecordedRun& run, const std::string& key) {
    for (const auto& [name, value] : run.settings)
        if (name == key) return value;
    return 0;
}

std::string Differences(const replay::RunClaim& claimed, const replay::RunClaim& played) {
    std::string out;
    auto add = [&](const std::string& field, const std::string& a, const std::string& b) {
        if (a == b) return;
        out += (out.empty() ? "" : ", ") + field + " " + a + " claimed, " + b + " played";
    };
    add("points", std::to_string(claimed.points), std::to_string(played.points));
    add("coins", std::to_string(claimed.money), std::to_string(played.money));
    add("landings", std::to_string(claimed.landings), std::to_string(played.landings));
    add("frames", std::to_string(claimed.frames), std::to_string(played.frames));
    add("state", claimed.state, played.state);
    return out;
}

}  // namespace

replay::RunClaim ReplayVerifier::Replay(const replay::RecordedRun& run) {
    Options options;
    options.headless = true;
    options.seed = run.seed;
    if (!run.day.empty()) options.daily = platform::DayFromText(run.day);
    if (run.modePressed) options.mode = StartMode::Daily;
    GameSession session(options, [&run](platform::Log&) {
        auto store = std::make_unique<platform::MemorySettingsStore>();
        for (const auto& [key, value] : run.settings) store->SetInt(key, value);
        return store;
    });
    session.Load(GameSession::SceneFile(options));
    platform::Engine& engine = session.engine();
    size_t next = 0;
    for (uint32_t frame = 0; frame < run.claim.frames; ++frame) {
        while (next < run.events.size() && run.events[next].frame == frame)
            engine.input().Push(run.events[next++].pointer);
        session.Frame(HeadlessRunner::kFrame);
        if (options.mode && engine.time().frameCount == 1) session.PressMode(*options.mode);
    }
    nlohmann::json report = RunReport::Make(session, 0.0);
    replay::RunClaim played;
    played.points = report.value("allScores", 0);
    played.money = engine.store().GetInt(game::keys::kMoney) - Setting(run, game::keys::kMoney);
    played.landings = report["landings"].is_number() ? report["landings"].get<int>() : 0;
    played.frames = run.claim.frames;
    played.state = report["state"].is_string() ? report["state"].get<std::string>() : "";
    played.rings = run.claim.rings;  // the report gives no rings; the points stand for them
    return played;
}

Verdict ReplayVerifier::Verify(const std::string& runBytes) {
    std::string error;
    auto run = replay::DecodeRun(runBytes, error);
    if (!run) return Verdict::Refused("it does not read: " + error);
    return VerifyRun(*run);
}

Verdict ReplayVerifier::VerifyRun(const replay::RecordedRun& run) {
    if (run.mode != "daily") return Verdict::Refused("it is no run of the day's course");
    if (!platform::DayFromText(run.day)) return Verdict::Refused("its day is no date");
    if (run.claim.frames > _maxFrames)
        return Verdict::Refused("it is longer than a board's run may be (" +
                                std::to_string(run.claim.frames) + " frames)");
    if (!run.events.empty() && run.events.back().frame >= run.claim.frames)
        return Verdict::Refused("it has touches after its end");
    replay::RunClaim played = Replay(run);
    std::string differences = Differences(run.claim, played);
    if (!differences.empty()) return Verdict::Refused("its replay differs: " + differences);
    Verdict verdict;
    verdict.counted = true;
    verdict.day = run.day;
    verdict.points = played.points;
    verdict.landings = played.landings;
    return verdict;
}

}  // namespace app::server
