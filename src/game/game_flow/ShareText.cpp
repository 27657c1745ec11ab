#include "game/game_flow/ShareText.h"

namespace game {

namespace {

constexpr size_t kSymbolsPerLine = 10;

}  // namespace

const char* RingSymbol(int ring) {
    switch (ring) {
        case 100:
            return "\xF0\x9F\x8E\xAF";  // U+1F3AF direct hit
        case 50:
            return "\xE2\xAD\x90";  // U+2B50 star
        case 30:
            return "\xF0\x9F\x94\xBA";  // U+1F53A triangle
        case 10:
            return "\xF0\x9F\x94\xB9";  // U+1F539 small diamond
        case 1:
            return "\xE2\x96\xAB\xEF\xB8\x8F";  // U+25AB small square, emoji style
        default:
            return "\xC2\xB7";  // U+00B7 middle dot
    }
}

std::string ShareText(const SharedResult& result) {
    const std::string points =
        std::to_string(result.points) + (result.points == 1 ? " point" : " points");
    std::string text;
    if (result.day) {
        text = "Skyputt daily " + *result.day + ": " + points + "\n";
        for (size_t i = 0; i < result.rings.size(); ++i) {
            text += RingSymbol(result.rings[i]);
            if ((i + 1) % kSymbolsPerLine == 0 || i + 1 == result.rings.size()) text += "\n";
        }
    } else {
        text = "Skyputt: " + points + "\n";
    }
    if (!result.link.empty()) text += result.link + "\n";
    // One line break at the end is the chat's to add.
    text.pop_back();
    return text;
}

}  // namespace game
