#pragma once
#include "platform/core/Tracked.h"
#include "platform/runtime/Engine.h"

namespace game {

/// Counts the rewards the rewarded placements applied in one run, across scene
/// loads, for the run's report (the network itself counts what it called back).
class AdvertTally : public platform::Tracked {
public:
    explicit AdvertTally(platform::Engine& engine);
    ~AdvertTally() override;
    AdvertTally(const AdvertTally&) = delete;
    AdvertTally& operator=(const AdvertTally&) = delete;

    /// The tally of this engine, or null when it has none.
    static AdvertTally* For(const platform::Engine& engine);

    int rewardsApplied = 0;

private:
    void Listen();

    platform::Engine& _engine;
};

}  // namespace game
