#pragma once
// The options of a headless endless game the bot plays, shared by the benches
// that time whole games.
#include <cstdint>
#include <filesystem>

#include "app/Options.h"

namespace bench {

/// A headless endless game played by the bot at `skill`, from `seed`, saving in `dir`.
inline app::Options EndlessBotOptions(const std::filesystem::path& dir, float skill,
                                      uint64_t seed) {
    app::Options options;
    options.headless = true;
    options.autoplay = skill;
    options.mode = app::StartMode::Endless;
    options.seed = seed;
    options.saveDir = dir.string();
    return options;
}

}  // namespace bench
