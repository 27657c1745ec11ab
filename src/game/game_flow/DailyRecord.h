#pragma once
#include "platform/core/Calendar.h"

namespace platform {
class SettingsStore;
}  // namespace platform

namespace game {

/// What the save keeps of the course of the day: the best points of the latest
/// day played, and the streak of consecutive days with a game of it. Reads and
/// writes the store at each call, holding nothing itself.
///
/// A game of a day earlier than the last one played (the clock was set back,
/// or a past day opened from the command line) changes neither: a streak only
/// grows forward, and a later day's best is not replaced by an older day's.
class DailyRecord {
public:
    explicit DailyRecord(platform::SettingsStore& store) : _store(store) {}

    /// A course of `day` ended with `points`: the day counts toward the streak
    /// (once however many games), and the points toward its best.
    void GameEnded(platform::DayNumber day, int points);
    /// The best points of `today`'s course; 0 before its first game.
    int BestOn(platform::DayNumber today) const;
    /// The streak as it stands on `today`: the days in a row up to today, or up
    /// to yesterday while today's game is still to play; 0 once a day is missed.
    int StreakOn(platform::DayNumber today) const;

private:
    void CountDay(platform::DayNumber day);
    void CountPoints(platform::DayNumber day, int points);

    platform::SettingsStore& _store;
};

}  // namespace game
