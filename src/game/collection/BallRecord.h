#pragma once
#include <cstdint>
#include <vector>

namespace game {

/// The unlock record of the ball skins: one decimal digit per position of the
/// unlock list, read from the right (the last digit is position 0); a digit 1
/// means open. Ten positions fit a 32-bit integer.
class BallRecord {
public:
    /// Positions whose digit equals `digit`, from position 0 up to the record's
    /// leftmost digit.
    static std::vector<int> PositionsWithDigit(int32_t record, int digit);
    /// Whether the digit at `position` is 1 (positions past the left end are closed).
    static bool IsOpen(int32_t record, int position);
    /// The record with `position` open: adds 10 to the power `position` once. An
    /// open position, or one outside 0..9 (a skin not in the list), leaves the
    /// record as it is, so every digit stays 0 or 1.
    static int32_t Opened(int32_t record, int position);
};

}  // namespace game
