#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace app::replay {

/// Base64 with the address-safe alphabet ("-" and "_") and no padding, so a run
/// sits in a link's fragment as it is.
class Base64Url {
public:
    static std::string Encode(std::string_view bytes);
    /// Nothing for a character outside the alphabet, a length no encoding gives
    /// (one character over a group of four), or unused bits left set.
    static std::optional<std::string> Decode(std::string_view text);
};

}  // namespace app::replay
