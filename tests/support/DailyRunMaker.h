#pragma once
#include <cstdint>
#include <string>

#include "app/replay/Run.h"

namespace support {

/// A daily run as a player's game would record it: the bot plays one whole game of
/// `day`'s course on a fresh store, and every touch it makes is kept by game frame
/// with what the game ended on as the claim.
app::replay::RecordedRun MakeDailyRun(const std::string& day, uint64_t seed, float skill = 0.8f);

}  // namespace support
