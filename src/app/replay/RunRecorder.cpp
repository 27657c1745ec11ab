#include "app/replay/RunRecorder.h"

#include "app/replay/GameVersion.h"
#include "app/replay/RunCodec.h"
#include "game/common/SettingsKeys.h"
#include "game/course/EventQueueController.h"
#include "game/game_flow/GameController.h"
#include "game/game_flow/TotalScore.h"
#include "game/scoring/ScoresCalculator.h"
#include "platform/core/Calendar.h"
#include "platform/runtime/Engine.h"
#include "platform/scene/Scene.h"
#include "platform/store/SettingsStore.h"

namespace app::replay {

namespace {

const char* StateName(game::GameState state) {
    const char* name = game::GameStateName(state);
    return name ? name : "Start";
}

uint64_t SplitMix(uint64_t value) {
    value += 0x9E3779B97F4A7C15ULL;
    value = (value ^ (value >> 30)) * 0xBF58476D1CE4E5B9ULL;
    value = (value ^ (value >> 27)) * 0x94D049BB133111EBULL;
    return value ^ (value >> 31);
}

}  // namespace

RunRecorder::RunRecorder(platform::Engine& engine, uint64_t seed)
    : _engine(engine), _launchSeed(seed) {
    engine.input().SetListener([this](const platform::PointerEvent& event) { Hear(event); });
}

RunRecorder::~RunRecorder() {
    _engine.input().SetListener({});
}

uint64_t RunRecorder::NextSeed() {
    // The launch's own seed was set before the first build; each later run
    // draws from a seed of its own, so it replays without the games before it.
    return SplitMix(_launchSeed + static_cast<uint64_t>(_runsBegun));
}

void RunRecorder::BeforeSceneBuild() {
    // The old scene is gone by now: what the run claims was booked as it was played.
    _controller = nullptr;
    _scores = nullptr;
    _hub = nullptr;
    if (_inPlay || _endPending) Finish();
    RecordedRun run;
    run.build = std::string(GameVersion());
    run.seed = _runsBegun == 0 ? _launchSeed : NextSeed();
    if (_runsBegun > 0) _engine.random().Seed(run.seed);
    ++_runsBegun;
    const platform::Time& time = _engine.time();
    run.clock = {time.time, time.fixedTime, time.accumulator};
    for (const auto& [key, value] : _engine.store().values()) run.settings.emplace_back(key, value);
    _run = std::move(run);
    _startFrame = time.frameCount;
    _startMoney = _engine.store().GetInt(game::keys::kMoney);
    _inPlay = false;
    _endPending = false;
    _live = {};
}

void RunRecorder::AfterSceneBuild(platform::Scene& scene) {
    _controller = scene.FindObjectOfType<game::GameController>(true);
    _scores = scene.FindObjectOfType<game::ScoresCalculator>(true);
    _hub = scene.FindObjectOfType<game::EventQueueController>(true);
    if (_controller) {
        game::GameEnd& end = _controller->GameEnd();
        end.WinEvent.Add([this] { _endPending = true; }, _controller);
        end.LoseEvent.Add([this] { _endPending = true; }, _controller);
    }
    if (auto* total = scene.FindObjectOfType<game::TotalScore>(true))
        total->CoinsCredited.Add([this] { _endPending = true; }, total);
    if (_scores) {
        _scores->UpdateScores.Add(
            [this] {
                _live.points = _scores->AllScores();
                _live.rings.push_back(_hub ? _hub->Scores : 0);
            },
            _scores);
    }
    if (_hub) _hub->PlatformLandEvent.Add([this](game::Platform*) { ++_live.landings; }, _hub);
}

void RunRecorder::Hear(const platform::PointerEvent& event) {
    // Past what a run may hold it is no run anyone can replay (it gets no link and
    // is not kept): one touch over the bound says so, and the memory stays bounded.
    if (_run.events.size() > kMaxEvents) return;
    _run.events.push_back({frames(), event});
}

uint32_t RunRecorder::frames() const {
    return static_cast<uint32_t>(_engine.time().frameCount - _startFrame);
}

void RunRecorder::NoteState() {
    if (!_controller) return;
    const game::GameState state = _controller->State();
    _live.state = StateName(state);
    if (state == game::GameState::Play || state == game::GameState::Resume) {
        _inPlay = true;
    }
    const game::ModeEnum mode = _controller->StoredMode();
    _run.mode = mode == game::ModeEnum::Story ? "story" : "endless";
    // A course of the day is an endless game on the day's platforms: its replay needs the day.
    if (const auto day = _controller->DailyDay()) {
        _run.mode = "daily";
        _run.day = platform::DayText(*day);
    }
}

void RunRecorder::AfterFrame() {
    NoteState();
    if (_endPending) Finish();
}

void RunRecorder::Quit() {
    NoteState();
    if (_inPlay || _endPending) Finish();
}

RunClaim RunRecorder::ClaimNow() const {
    RunClaim claim = _live;
    if (claim.state.empty()) claim.state = "Start";
    claim.money = _engine.store().GetInt(game::keys::kMoney) - _startMoney;
    claim.frames = frames();
    return claim;
}

RecordedRun RunRecorder::Current() const {
    RecordedRun run = _run;
    if (run.mode.empty()) run.mode = "story";
    run.claim = ClaimNow();
    run.level = 0;
    if (run.mode == "story") {
        for (const auto& [key, value] : run.settings)
            if (key == game::keys::kLevel && value >= 0) run.level = value;
    }
    return run;
}

void RunRecorder::Finish() {
    _endPending = false;
    // A game in play that ends now: a fall or a win ends it, a revive starts it again.
    _inPlay = false;
    _lastFinished = Current();
    if (onFinished) onFinished(*_lastFinished);
}

}  // namespace app::replay
