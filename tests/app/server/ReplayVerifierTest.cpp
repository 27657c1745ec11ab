#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/replay/RunCodec.h"
#include "app/server/ReplayVerifier.h"
#include "support/DailyRunMaker.h"

namespace replay_verifier_test {

using app::replay::RecordedRun;
using app::server::ReplayVerifier;

const std::string kDay = "2027-01-03";

/// One honest game of the day, played by the bot, for every case to forge from.
const RecordedRun& Honest() {
    static const RecordedRun run = support::MakeDailyRun(kDay, 7);
    return run;
}

TEST(ReplayVerifier, AnHonestRunCountsWithItsPoints) {
    const RecordedRun& run = Honest();
    ASSERT_GT(run.claim.landings, 1) << "the bot's game is too short to tell days apart";
    ReplayVerifier verifier;
    auto verdict = verifier.Verify(app::replay::EncodeRun(run));
    EXPECT_TRUE(verdict.counted) << verdict.reason;
    EXPECT_EQ(verdict.day, kDay);
    EXPECT_EQ(verdict.points, run.claim.points);
    EXPECT_EQ(verdict.landings, run.claim.landings);
}

TEST(ReplayVerifier, ForgedRunsAreRefusedWithTheirReason) {
    struct Case {
        const char* what;
        std::function<void(RecordedRun&)> forge;
        const char* reason;
    } cases[] = {
        {"an edited score", [](RecordedRun& r) { r.claim.points += 100; }, "points"},
        {"edited coins", [](RecordedRun& r) { r.claim.money += 50; }, "coins"},
        {"edited landings", [](RecordedRun& r) { r.claim.landings += 3; }, "landings"},
        {"edited touches",
         [](RecordedRun& r) {
             // Each release further to the side: every shot flies another way.
             for (auto& event : r.events)
                 if (event.pointer.type == platform::PointerEvent::Type::Up)
                     event.pointer.position.x += 120.0f;
         },
         "differs"},
        {"another day's replay", [](RecordedRun& r) { r.day = "2027-01-04"; }, "differs"},
        {"edited rings", [](RecordedRun& r) { r.claim.rings.push_back(100); }, "rings"},
        {"another version's run", [](RecordedRun& r) { r.build = "0.0.1+0000"; },
         "another version"},
        {"an endless game",
         [](RecordedRun& r) {
             r.mode = "endless";
             r.day.clear();
         },
         "day's course"},
        {"an endless length",
         [](RecordedRun& r) { r.claim.frames = ReplayVerifier::kDefaultMaxFrames + 1; }, "longer"},
        {"touches after its end",
         [](RecordedRun& r) {
             r.events.push_back({r.claim.frames, r.events.back().pointer});
         },
         "after its end"},
    };
    ReplayVerifier verifier;
    for (const Case& c : cases) {
        RecordedRun forged = Honest();
        c.forge(forged);
        auto verdict = verifier.VerifyRun(forged);
        EXPECT_FALSE(verdict.counted) << c.what << " counted";
        EXPECT_NE(verdict.reason.find(c.reason), std::string::npos)
            << c.what << ": " << verdict.reason;
    }
}

TEST(ReplayVerifier, BytesThatDoNotReadAreRefused) {
    ReplayVerifier verifier;
    std::string bytes = app::replay::EncodeRun(Honest());
    for (const std::string& broken :
         {std::string(), std::string("\xb5\x01"), bytes.substr(0, bytes.size() / 2)}) {
        auto verdict = verifier.Verify(broken);
        EXPECT_FALSE(verdict.counted);
        EXPECT_NE(verdict.reason.find("does not read"), std::string::npos) << verdict.reason;
    }
}

}  // namespace replay_verifier_test
