#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// A UTC calendar day as the number of days since 1970-01-01 (day 0).
using DayNumber = int;

/// The first and last day a day's text may name: 1970-01-01 and 9999-12-31.
inline constexpr DayNumber kFirstDay = 0;
inline constexpr DayNumber kLastDay = 2932896;

/// "YYYY-MM-DD" read as its day: four digits, two, two, dashes between, a month
/// of 1 to 12 and a day that month has (29 February only in a leap year), from
/// 1970 through 9999. Anything else is none.
std::optional<DayNumber> DayFromText(std::string_view text);
/// The day as "YYYY-MM-DD"; a day outside kFirstDay..kLastDay is clamped to them.
std::string DayText(DayNumber day);
/// Today in UTC by the system clock.
DayNumber SystemToday();

/// The game's calendar: today's UTC day, by the system clock unless a day is
/// fixed (a past day's course opened from the command line, a test, a replay).
class Calendar {
public:
    /// The fixed day, or the system clock's UTC day now.
    DayNumber Today() const { return _fixed ? *_fixed : SystemToday(); }
    /// From now on Today() is `day`.
    void Fix(DayNumber day) { _fixed = day; }
    bool fixed() const { return _fixed.has_value(); }

private:
    std::optional<DayNumber> _fixed;
};

}  // namespace platform
