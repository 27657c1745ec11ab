#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "app/GameSession.h"
#include "app/HeadlessRunner.h"
#include "app/RunReport.h"
#include "platform/store/SettingsStore.h"

namespace session_threads_test {
namespace {

/// What a bot's endless game of `seed` shows after a few seconds of game time.
std::string PlayedReport(uint64_t seed) {
    app::Options options;
    options.headless = true;
    options.seed = seed;
    options.autoplay = 0.8f;
    options.mode = app::StartMode::Endless;
    app::GameSession session(
        options, [](platform::Log&) { return std::make_unique<platform::MemorySettingsStore>(); });
    session.Load(app::GameSession::SceneFile(options));
    for (int frame = 0; frame < 480; ++frame) session.Frame(app::HeadlessRunner::kFrame);
    nlohmann::json report = app::RunReport::Make(session, 0.0);
    return report["allScores"].dump() + " " + report["landings"].dump() + " " +
           report["money"].dump();
}

// The board's verifiers replay runs side by side in one process: sessions on several
// threads at once must neither share state nor play otherwise than one at a time.
TEST(SessionThreads, SessionsOnSeveralThreadsPlayAsTheyDoOneAtATime) {
    constexpr int kSessions = 4;
    std::vector<std::string> alone, together(kSessions);
    for (int i = 0; i < kSessions; ++i) alone.push_back(PlayedReport(100 + i));
    std::vector<std::thread> threads;
    for (int i = 0; i < kSessions; ++i)
        threads.emplace_back([&together, i] { together[i] = PlayedReport(100 + i); });
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(together, alone);
    EXPECT_NE(alone[0].find_first_of("123456789"), std::string::npos) << alone[0];
}

}  // namespace
}  // namespace session_threads_test
