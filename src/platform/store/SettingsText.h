#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace platform {

/// The text a settings store keeps: a JSON object of key to 32-bit integer,
/// the same wherever it is kept (a file on the desktop, the browser's storage).
namespace settings_text {

/// The values as text: pretty-printed, keys in order, a newline at the end.
std::string Format(const std::map<std::string, int32_t>& values);

/// What reading a settings text gave.
struct Parsed {
    std::optional<std::string> unreadable;  ///< why nothing in it can be used
    std::vector<std::string> dropped;       ///< the keys whose values cannot, each quoted
};

/// Reads `text`; the values that read are put in `out`. One bad value loses
/// that value only: the level, coins and unlocks in the other keys still count.
Parsed Parse(const std::string& text, std::map<std::string, int32_t>& out);

}  // namespace settings_text

}  // namespace platform
