#pragma once
#include <cstdint>
#include <span>

namespace platform {

/// The range a saved value must lie in to count, for the keys that have one
/// (a coin balance is never negative); a value outside it is a bad value, dropped
/// and named like text where a number should be.
struct ValueRule {
    const char* key;
    int32_t min;
    int32_t max;
};

using ValueRules = std::span<const ValueRule>;

}  // namespace platform
