#include "game/common/DailySeed.h"

namespace game {

uint64_t DailySeed(std::string_view dayText) {
    uint64_t hash = 0xcbf29ce484222325ULL;
    for (char c : dayText) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001b3ULL;
    }
    return hash;
}

}  // namespace game
