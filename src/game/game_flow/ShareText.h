#pragma once
#include <optional>
#include <string>
#include <vector>

namespace game {

/// What a finished game shares: the text a player pastes into a chat.
struct SharedResult {
    std::optional<std::string> day;  ///< "YYYY-MM-DD" for a course of the day
    int points = 0;
    std::vector<int> rings;  ///< each landing's ring points, in order
    std::string link;        ///< the address that replays the run; may be empty
};

/// The symbol a landing's ring shows as: a shape for each ring, so it reads
/// without its colour (100 a target, 50 a star, 30 a triangle, 10 a diamond,
/// 1 a square); anything else a middle dot.
const char* RingSymbol(int ring);

/// The shared text. A course of the day: "Skyputt daily YYYY-MM-DD: N points",
/// then a line of symbols per ten landings, then the link. Another game:
/// "Skyputt: N points", then the link. No link, no line for it.
std::string ShareText(const SharedResult& result);

}  // namespace game
