#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/store/ValueRule.h"

namespace platform {

/// The text a settings store keeps: a JSON object of key to 32-bit integer,
/// the same wherever it is kept (a file on the desktop, the browser's storage).
namespace settings_text {

/// The values as text: pretty-printed, keys in order, a newline at the end.
std::string Format(const std::map<std::string, int32_t>& values);

/// A value that cannot be used: its key, quoted, and what is wrong with it
/// ("is not a 32-bit integer"), to follow "the value of <key>".
struct Dropped {
    std::string key;
    std::string why;
};

/// What reading a settings text gave.
struct Parsed {
    std::optional<std::string> unreadable;  ///< why nothing in it can be used
    std::vector<Dropped> dropped;           ///< the values that cannot
};

/// Reads `text`; the values that read, and lie in their key's range where
/// `rules` gives one, are put in `out`. One bad value loses that value only: the
/// level, coins and unlocks in the other keys still count. A number too large
/// for any type (1e400) is such a bad value, not a text that cannot be read.
Parsed Parse(const std::string& text, std::map<std::string, int32_t>& out, ValueRules rules = {});

}  // namespace settings_text

}  // namespace platform
