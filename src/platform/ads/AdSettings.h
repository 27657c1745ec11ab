#pragma once
#include <string>
#include <string_view>

namespace platform {

/// How the simulated advert network behaves. Each load first fails with a
/// network error at the share `fail`; a load that does not fail delivers an
/// advert at the share `fill` and otherwise answers "no fill".
struct AdSettings {
    bool off = false;       ///< no network at all: every load fails
    double fill = 1.0;      ///< share of loads that deliver an advert
    double latency = 0.5;   ///< seconds of game time from a load to its answer
    double duration = 5.0;  ///< seconds an advert plays
    double fail = 0.0;      ///< share of loads that report a network error
    double repeat = 0.0;    ///< share of earned rewards that are called back twice
};

/// What parsing an advert setting gave: the settings, or what is wrong.
struct AdSettingsResult {
    AdSettings settings;
    std::string error;  ///< empty when the text is good
    bool ok() const { return error.empty(); }
};

/// Parses "off", or comma-separated "name=value" pairs of fill, latency,
/// duration, fail and repeat (each at most once; the others keep their
/// defaults). The command line and the browser host both call it.
AdSettingsResult ParseAdSettings(std::string_view text);
/// The text ParseAdSettings reads back to the same settings: "off", or every
/// value as name=value (a recording keeps the network it was played with).
std::string FormatAdSettings(const AdSettings& settings);

}  // namespace platform
