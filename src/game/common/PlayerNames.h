#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace game {

/// The names a player of the day's board goes by: a word of the sky and a creature
/// ("Breezy Otter"), picked from fixed lists, so a name is never free text and
/// there is nothing on a board to moderate.
class PlayerNames {
public:
    /// How many names there are; a name is picked by its number below this.
    static uint32_t Count();
    /// The name numbered `index` (taken modulo Count()).
    static std::string Name(uint32_t index);
    /// Whether `text` is one of the names, spelled exactly.
    static bool IsName(std::string_view text);
};

}  // namespace game
