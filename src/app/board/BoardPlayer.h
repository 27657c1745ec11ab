#pragma once
#include <string>
#include <string_view>

namespace platform {
class KeyValueStorage;
}  // namespace platform

namespace app {

/// The player as the day's board knows them: an id made once from the
/// system's random source (32 lower-case hex digits) and a name picked from the
/// game's own, both kept beside the save so every visit is the same player.
struct BoardPlayer {
    std::string id;
    std::string name;

    /// The storage key the player is kept under.
    static constexpr const char* kKey = "board-player";

    /// The player kept in `storage`, or a new one made and kept there (null:
    /// a new one for this run only). A kept text that does not read is replaced.
    static BoardPlayer Kept(platform::KeyValueStorage* storage);
    /// A new player.
    static BoardPlayer Make();
    /// The player in a kept text ("id\nname"), or one with an empty id when it does not read.
    static BoardPlayer Read(std::string_view text);
    std::string Text() const { return id + "\n" + name; }
    static bool ValidId(std::string_view id);
};

}  // namespace app
