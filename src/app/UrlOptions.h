#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "app/Options.h"

namespace app {

/// What a page address's query gave: the options, and the parameters left
/// alone. A player follows links: a bad value never stops the game, it is left
/// out (the option keeps its default) and said.
struct UrlOptionsResult {
    Options options;
    std::vector<std::string> ignored;  ///< names that are not the game's (or not for a page)
    std::vector<std::string> refused;  ///< one line for each bad value left out
    /// The one line a page shows for what it left out, or "" when nothing was.
    std::string Notice() const;
};

/// The command line in the address: "?mode=endless&seed=7&autoplay&mute", or
/// "?daily" (today's course) and "?daily=2027-01-02" (a past day's).
/// Only the options that make sense in a browser are taken (mode, seed, board,
/// autoplay, daily, ads, mute); their values are checked as the command line checks
/// them, each on its own, so one bad value leaves the others standing.
/// Anything else in the query (a link's tracking tags, or options that name
/// files) is ignored and listed, never applied. A flag takes "1" / "true" /
/// nothing to switch on and "0" / "false" to stay off.
UrlOptionsResult ParseUrlOptions(std::string_view query);

/// Percent-escapes and '+' (a space) decoded; false when an escape is broken.
bool DecodeUrlComponent(std::string_view text, std::string& out);

}  // namespace app
