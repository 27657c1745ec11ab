#pragma once
#include <cstdint>
#include <string>

#include "app/replay/Run.h"
#include "app/server/Verdict.h"

namespace app::server {

/// Plays a submitted daily run again, headless, on the same runtime and the game's
/// own scene, on a store of its own made from the run's settings, and counts it only
/// when the replay ends as the run claims: the same points, coins, landings, frames
/// and state. The replay is bounded: a run may ask for at most `maxFrames` game frames,
/// and its touches are bounded by the decoder, so a hostile run costs bounded CPU.
class ReplayVerifier final : public RunVerifier {
public:
    /// Twenty minutes of game time: far past any daily game's end.
    static constexpr uint32_t kDefaultMaxFrames = 20u * 60u * 60u;

    explicit ReplayVerifier(uint32_t maxFrames = kDefaultMaxFrames) : _maxFrames(maxFrames) {}

    Verdict Verify(const std::string& runBytes) override;
    /// The verdict on a decoded run (the bench and the tests).
    Verdict VerifyRun(const replay::RecordedRun& run);

    /// What a replay of `run` ended on, as a claim (the tests make honest runs with it).
    static replay::RunClaim Replay(const replay::RecordedRun& run);

private:
    uint32_t _maxFrames;
};

}  // namespace app::server
