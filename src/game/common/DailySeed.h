#pragma once
#include <cstdint>
#include <string_view>

namespace game {

/// The seed of a day's course: the 64-bit FNV-1a hash of the day's text
/// "YYYY-MM-DD" (offset basis 0xcbf29ce484222325, prime 0x100000001b3, one byte
/// at a time). Written out here rather than taken from a library, so every
/// build and every player's machine draws the same course on the same day.
uint64_t DailySeed(std::string_view dayText);

}  // namespace game
