#include "game/common/PlayerNames.h"

#include <array>

namespace game {
namespace {

constexpr std::array<std::string_view, 32> kFirst = {
    "Airy",  "Bouncy", "Breezy", "Bright", "Calm",   "Cloudy", "Cosmic", "Dapper",
    "Dizzy", "Eager",  "Fluffy", "Gentle", "Golden", "Happy",  "Jolly",  "Lofty",
    "Lucky", "Merry",  "Misty",  "Nimble", "Plucky", "Quick",  "Rosy",   "Sunny",
    "Swift", "Tiny",   "Velvet", "Wavy",   "Windy",  "Witty",  "Zany",   "Zesty"};
constexpr std::array<std::string_view, 32> kSecond = {
    "Albatross", "Badger", "Comet", "Crane", "Dolphin", "Eagle",  "Falcon", "Finch",
    "Gecko",     "Heron",  "Ibis",  "Jay",   "Kestrel", "Kite",   "Lark",   "Lemur",
    "Meteor",    "Moth",   "Newt",  "Otter", "Owl",     "Panda",  "Petrel", "Puffin",
    "Quokka",    "Robin",  "Swift", "Tern",  "Toucan",  "Walrus", "Wren",   "Yak"};

}  // namespace

uint32_t PlayerNames::Count() {
    return static_cast<uint32_t>(kFirst.size() * kSecond.size());
}

std::string PlayerNames::Name(uint32_t index) {
    index %= Count();
    std::string name(kFirst[index / kSecond.size()]);
    name += ' ';
    name += kSecond[index % kSecond.size()];
    return name;
}

bool PlayerNames::IsName(std::string_view text) {
    size_t space = text.find(' ');
    if (space == std::string_view::npos) return false;
    std::string_view first = text.substr(0, space), second = text.substr(space + 1);
    bool firstKnown = false, secondKnown = false;
    for (std::string_view word : kFirst) firstKnown = firstKnown || word == first;
    for (std::string_view word : kSecond) secondKnown = secondKnown || word == second;
    return firstKnown && secondKnown;
}

}  // namespace game
