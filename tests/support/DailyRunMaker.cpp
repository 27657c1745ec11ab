#include "support/DailyRunMaker.h"

#include "app/GameSession.h"
#include "app/HeadlessRunner.h"
#include "app/replay/RunRecorder.h"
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
    // A daily game ends well inside this; a bot that never ends its game still stops.
    constexpr int kMaxFrames = 10 * 60 * 60;
    for (int frame = 0; frame < kMaxFrames && !session.recorder().lastFinished(); ++frame)
        session.Frame(app::HeadlessRunner::kFrame);
    if (!session.recorder().lastFinished())
        throw std::runtime_error("the bot's daily game never ended");
    app::replay::RecordedRun run = *session.recorder().lastFinished();
    // The run is the day's: its course came from the fixed calendar's day.
    run.mode = "daily";
    run.day = day;
    return run;
}

}  // namespace support
