#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace platform {

/// The text a settings store keeps: a JSON object of key to 32-bit integer,
/// the same wherever it is kept (a file on the desktop, the browser's storage).
namespace settings_text {

/// The values as text: pretty-printed, keys in order, a newline at the end.
std::string Format(const std::map<std::string, int32_t>& values);

/// Reads `text` into `out`; returns why it cannot be taken as settings (then
/// `out` is untouched), or nothing when it can.
std::optional<std::string> Parse(const std::string& text, std::map<std::string, int32_t>& out);

}  // namespace settings_text

}  // namespace platform
