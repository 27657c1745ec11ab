#include "game/collection/BallRecord.h"

#include <cmath>
#include <string>

namespace game {

std::vector<int> BallRecord::PositionsWithDigit(int32_t record, int digit) {
    const std::string text = std::to_string(record);
    std::vector<int> out;
    const int length = static_cast<int>(text.size());
    for (int i = 0; i < length; ++i)
        if (text[static_cast<size_t>(length - 1 - i)] - '0' == digit) out.push_back(i);
    return out;
}

bool BallRecord::IsOpen(int32_t record, int position) {
    if (position < 0 || position > 9 || record < 0) return false;
    int64_t value = record;
    for (int i = 0; i < position; ++i) value /= 10;
    return value % 10 == 1;
}

int32_t BallRecord::Opened(int32_t record, int position) {
    // Adding the power again to an open skin would carry into a 2 (or into the
    // next skin's digit) and spoil the record.
    if (position < 0 || position > 9 || IsOpen(record, position)) return record;
    const auto power = static_cast<int64_t>(std::pow(10.0, position));
    const int64_t sum = static_cast<int64_t>(record) + power;
    if (sum > INT32_MAX) return record;
    return static_cast<int32_t>(sum);
}

}  // namespace game
