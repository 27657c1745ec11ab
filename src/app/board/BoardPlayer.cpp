#include "app/board/BoardPlayer.h"

#include <random>

#include "game/common/PlayerNames.h"
#include "platform/store/KeyValueStorage.h"

namespace app {

bool BoardPlayer::ValidId(std::string_view id) {
    if (id.size() != 32) return false;
    for (char c : id)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

BoardPlayer BoardPlayer::Make() {
    // The system's source (the kernel's, the browser's crypto): ids must not repeat across players.
    std::random_device device;
    static constexpr char kHex[] = "0123456789abcdef";
    BoardPlayer player;
    for (int word = 0; word < 4; ++word) {
        const uint32_t bits = device();
        for (int nibble = 0; nibble < 8; ++nibble) player.id += kHex[(bits >> (nibble * 4)) & 0xf];
    }
    player.name = game::PlayerNames::Name(device());
    return player;
}

BoardPlayer BoardPlayer::Read(std::string_view text) {
    BoardPlayer player;
    const size_t line = text.find('\n');
    if (line == std::string_view::npos) return player;
    const std::string_view id = text.substr(0, line);
    const std::string_view name = text.substr(line + 1);
    if (!ValidId(id) || !game::PlayerNames::IsName(name)) return player;
    player.id = id;
    player.name = name;
    return player;
}

BoardPlayer BoardPlayer::Kept(platform::KeyValueStorage* storage) {
    if (storage)
        if (auto text = storage->Get(kKey)) {
            BoardPlayer kept = Read(*text);
            if (!kept.id.empty()) return kept;
        }
    BoardPlayer player = Make();
    if (storage) storage->Set(kKey, player.Text());
    return player;
}

}  // namespace app
