#include "game/game_flow/DailyRecord.h"

#include <algorithm>
#include <limits>

#include "game/common/SettingsKeys.h"
#include "platform/store/SettingsStore.h"

namespace game {

void DailyRecord::GameEnded(platform::DayNumber day, int points) {
    CountDay(day);
    CountPoints(day, points);
}

void DailyRecord::CountDay(platform::DayNumber day) {
    if (!_store.HasKey(keys::kDailyLastDay)) {
        _store.SetInt(keys::kDailyStreak, 1);
        _store.SetInt(keys::kDailyLastDay, day);
        return;
    }
    const int last = _store.GetInt(keys::kDailyLastDay);
    if (day <= last) return;  // counted already, or a day behind the last one
    const int streak = std::max(_store.GetInt(keys::kDailyStreak), 0);
    const bool nextDay = day == last + 1;
    _store.SetInt(keys::kDailyStreak,
                  nextDay ? (streak == std::numeric_limits<int>::max() ? streak : streak + 1) : 1);
    _store.SetInt(keys::kDailyLastDay, day);
}

void DailyRecord::CountPoints(platform::DayNumber day, int points) {
    points = std::max(points, 0);
    const bool any = _store.HasKey(keys::kDailyBestDay);
    const int bestDay = any ? _store.GetInt(keys::kDailyBestDay) : 0;
    if (any && day < bestDay) return;
    const int best = any && day == bestDay ? _store.GetInt(keys::kDailyBest) : 0;
    _store.SetInt(keys::kDailyBest, std::max(best, points));
    _store.SetInt(keys::kDailyBestDay, day);
}

int DailyRecord::BestOn(platform::DayNumber today) const {
    if (!_store.HasKey(keys::kDailyBestDay) || _store.GetInt(keys::kDailyBestDay) != today)
        return 0;
    return std::max(_store.GetInt(keys::kDailyBest), 0);
}

int DailyRecord::StreakOn(platform::DayNumber today) const {
    if (!_store.HasKey(keys::kDailyLastDay)) return 0;
    const int last = _store.GetInt(keys::kDailyLastDay);
    // A last day after today (the clock went back) still shows the streak it made.
    if (last < today - 1) return 0;
    return std::max(_store.GetInt(keys::kDailyStreak), 0);
}

}  // namespace game
