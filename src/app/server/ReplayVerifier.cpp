#include "app/server/ReplayVerifier.h"

#include "app/GameSession.h"
#include "app/HeadlessRunner.h"
#include "app/replay/RunCodec.h"
#include "app/replay/RunReplay.h"
#include "platform/core/Calendar.h"

namespace app::server {
namespace {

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
    if (out.empty() && claimed.rings != played.rings) out = "the rings of its landings";
    return out;
}

}  // namespace

replay::RunClaim ReplayVerifier::Replay(const replay::RecordedRun& run) {
    replay::RunReplay player(run);
    Options options;
    options.headless = true;
    player.Adjust(options);
    // A daily run plays on its own day's course, whatever day it is verified on.
    if (run.mode == "daily") {
        options.daily = platform::DayFromText(run.day);
        if (run.modePressed) options.mode = StartMode::Daily;
    }
    GameSession session(options, player.SandboxStore());
    player.SetClock(session.engine());
    session.Load(GameSession::SceneFile(options));
    platform::Engine& engine = session.engine();
    while (!player.Finished(engine)) {
        player.PushDue(engine);
        session.Frame(HeadlessRunner::kFrame);
        if (options.mode && engine.time().frameCount == 1) session.PressMode(*options.mode);
    }
    return player.Replayed(session);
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
    if (auto refusal = replay::RunReplay::Refusal(run)) return Verdict::Refused(*refusal);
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
