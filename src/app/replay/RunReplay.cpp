#include "app/replay/RunReplay.h"

#include <cctype>

#include "app/replay/Base64Url.h"
#include "app/replay/GameVersion.h"
#include "app/replay/RunCodec.h"
#include "app/replay/RunRecorder.h"
#include "platform/core/FileText.h"
#include "platform/runtime/Engine.h"
#include "platform/store/SettingsStore.h"

namespace app::replay {

namespace {

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    return text;
}

}  // namespace

std::optional<RecordedRun> RunReplay::Read(const std::string& fileOrLink, std::string& error) {
    if (LooksLikeRunLink(fileOrLink)) return RunFromLink(fileOrLink, error);
    // One byte past the bound, so a file that is too long is told from one that fits.
    const platform::FileText file = platform::ReadFileText(fileOrLink, kMaxLinkLength + 1);
    if (!file.text) {
        error = fileOrLink + ": cannot read the run: " + file.Why();
        return std::nullopt;
    }
    const std::string& bytes = *file.text;
    // A kept run is its link's text; a file of the binary form reads as well.
    const std::string_view text = Trimmed(bytes);
    std::optional<RecordedRun> run;
    if (!text.empty() && static_cast<uint8_t>(bytes[0]) != kRunMagic &&
        (LooksLikeRunLink(text) || Base64Url::Decode(text)))
        run = RunFromLink(text, error);
    else
        run = DecodeRun(bytes, error);
    if (!run) error = fileOrLink + ": " + error;
    return run;
}

std::optional<std::string> RunReplay::Refusal(const RecordedRun& run) {
    if (run.build == GameVersion()) return std::nullopt;
    return "this run was recorded by another version of the game (" +
           (run.build.empty() ? std::string("unnamed") : run.build) + "), and this one (" +
           std::string(GameVersion()) + ") cannot replay it as it was played";
}

void RunReplay::Adjust(Options& options) const {
    options.seed = _run.seed;
    options.autoplay.reset();
    options.saveDir.reset();
    options.inputScript.reset();
    options.mode.reset();
    if (_run.modePressed)
        options.mode = _run.mode == "story" ? StartMode::Story : StartMode::Endless;
}

GameSession::StoreMaker RunReplay::SandboxStore() const {
    return [settings = _run.settings](platform::Log&) {
        auto store = std::make_unique<platform::MemorySettingsStore>();
        for (const auto& [key, value] : settings) store->SetInt(key, value);
        return std::unique_ptr<platform::SettingsStore>(std::move(store));
    };
}

void RunReplay::SetClock(platform::Engine& engine) const {
    platform::Time& time = engine.time();
    time.time = _run.clock.time;
    time.fixedTime = _run.clock.fixedTime;
    time.accumulator = _run.clock.accumulator;
}

void RunReplay::PushDue(platform::Engine& engine) {
    const auto played = static_cast<uint64_t>(engine.time().frameCount);
    while (_next < _run.events.size() && _run.events[_next].frame <= played)
        engine.input().Push(_run.events[_next++].pointer);
}

bool RunReplay::Finished(const platform::Engine& engine) const {
    return engine.time().frameCount >= static_cast<int64_t>(_run.claim.frames);
}

RunClaim RunReplay::Replayed(GameSession& session) const {
    const RunRecorder& recorder = session.recorder();
    // A run that ended on its last frame claims what it did then; one that did
    // not end there claims what stands now.
    const auto& finished = recorder.lastFinished();
    if (finished && finished->claim.frames == _run.claim.frames) return finished->claim;
    return recorder.ClaimNow();
}

nlohmann::json RunReplay::ClaimJson(const RunClaim& claim) {
    return {{"points", claim.points}, {"money", claim.money},   {"landings", claim.landings},
            {"rings", claim.rings},   {"frames", claim.frames}, {"state", claim.state}};
}

std::optional<std::string> RunReplay::FirstDifference(const RunClaim& claimed,
                                                      const RunClaim& replayed) {
    if (claimed.state != replayed.state) return "state";
    if (claimed.points != replayed.points) return "points";
    if (claimed.money != replayed.money) return "money";
    if (claimed.landings != replayed.landings) return "landings";
    if (claimed.rings != replayed.rings) return "rings";
    if (claimed.frames != replayed.frames) return "frames";
    return std::nullopt;
}

nlohmann::json RunReplay::Outcome(GameSession& session) const {
    const RunClaim replayed = Replayed(session);
    const auto differs = FirstDifference(_run.claim, replayed);
    nlohmann::json outcome = {{"matched", !differs},
                              {"differs", differs ? nlohmann::json(*differs) : nullptr},
                              {"build", _run.build},
                              {"mode", _run.mode},
                              {"claimed", ClaimJson(_run.claim)},
                              {"replayed", ClaimJson(replayed)}};
    return outcome;
}

}  // namespace app::replay
