#pragma once
#include <cstdint>
#include <limits>

#include "platform/store/ValueRule.h"

namespace game {

/// Every key the game keeps in the settings store, in one place.
namespace keys {
inline constexpr const char* kMode = "Mode";  ///< ModeEnum of the next game; absent: story
inline constexpr const char* kLastMode =
    "LastMode";                                 ///< mode last chosen in this run; absent: endless
inline constexpr const char* kLevel = "Level";  ///< zero-based story level index; absent: 0
inline constexpr const char* kMoney = "Money";  ///< coin balance; absent: 0
inline constexpr const char* kBallOpen = "BallOpen";  ///< unlocked balls as decimal digits
inline constexpr const char* kCurrentBall = "CurrentBall";
inline constexpr const char* kStickId = "StickId";   ///< GolfSticksName of the selected stick
inline constexpr const char* kBoughtSuffix = "buy";  ///< "<stick name>buy" = 1 once bought
inline constexpr const char* kSound = "Sound";       ///< music switch: 1 on, 0 off
inline constexpr const char* kRestart = "Restart";   ///< ended games since the last interstitial
/// The sound effects switch: 1 on, 0 off; absent: on.
inline constexpr const char* kEffects = "Effects";
/// The drag's sensitivity step, 0 (gentle) to 4 (quick); absent: 2.
inline constexpr const char* kDragSensitivity = "DragSensitivity";
/// The vibration switch: 1 on, 0 off; absent: on.
inline constexpr const char* kVibration = "Vibration";
/// The best points of a course of the day, and the day it was scored (days
/// since 1970-01-01, UTC): a best of another day is not today's.
inline constexpr const char* kDailyBest = "DailyBest";
inline constexpr const char* kDailyBestDay = "DailyBestDay";
/// Consecutive days with a course of the day played, and the last of them.
inline constexpr const char* kDailyStreak = "DailyStreak";
inline constexpr const char* kDailyLastDay = "DailyLastDay";

/// The saved values with a range: a save that holds a negative balance is
/// damaged, and its balance counts as a bad value.
inline constexpr platform::ValueRule kRanges[] = {
    {kMoney, 0, std::numeric_limits<int32_t>::max()},
    {kDailyBest, 0, std::numeric_limits<int32_t>::max()},
    {kDailyBestDay, 0, std::numeric_limits<int32_t>::max()},
    {kDailyStreak, 0, std::numeric_limits<int32_t>::max()},
    {kDailyLastDay, 0, std::numeric_limits<int32_t>::max()},
};
}  // namespace keys

}  // namespace game
