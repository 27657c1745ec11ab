#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "app/Options.h"

namespace app {

/// What a page address's query gave: the options, the parameters that were
/// left alone, or one line saying what is wrong.
struct UrlOptionsResult {
    Options options;
    std::string error;                 ///< empty when every parameter is good
    std::vector<std::string> ignored;  ///< names that are not the game's (or not for a page)
    bool ok() const { return error.empty(); }
};

/// The command line in the address: "?mode=endless&seed=7&autoplay&mute".
/// Only the options that make sense in a browser are taken (mode, seed,
/// autoplay, ads, mute); their values are checked as the command line checks
/// them. Anything else in the query (a link's tracking tags, or options that
/// name files) is ignored and listed, never applied. A flag takes "1" / "true"
/// / nothing to switch on and "0" / "false" to stay off.
UrlOptionsResult ParseUrlOptions(std::string_view query);

/// Percent-escapes and '+' (a space) decoded; false when an escape is broken.
bool DecodeUrlComponent(std::string_view text, std::string& out);

}  // namespace app
