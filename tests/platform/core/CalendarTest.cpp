#include <gtest/gtest.h>

#include <string>

#include "platform/core/Calendar.h"

namespace calendar_test {
namespace {

using platform::DayFromText;
using platform::DayText;

TEST(Calendar, ADayTextIsItsNumberOfDaysSinceTheFirstOfJanuary1970) {
    struct Case {
        const char* text;
        int day;
    };
    // Counted by another calendar (Python's datetime), not by this one.
    const Case cases[] = {
        {"1970-01-01", 0},       {"1970-01-02", 1},     {"1970-12-31", 364},
        {"1972-02-29", 789},     {"2000-02-29", 11016}, {"2000-03-01", 11017},
        {"2026-12-01", 20788},   {"2027-01-03", 20821}, {"2100-03-01", 47541},
        {"9999-12-31", 2932896},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(DayFromText(c.text), c.day);
        EXPECT_EQ(DayText(c.day), c.text);
    }
}

TEST(Calendar, EveryDayReadsBackFromItsText) {
    // Month ends, leap days and century years all come round within these steps.
    for (int day = platform::kFirstDay; day <= platform::kLastDay; day += 97) {
        const std::string text = DayText(day);
        ASSERT_EQ(DayFromText(text), day) << text;
    }
    EXPECT_EQ(DayText(-5), "1970-01-01");
    EXPECT_EQ(DayText(platform::kLastDay + 1), "9999-12-31");
}

TEST(Calendar, AMalformedOrImpossibleDateIsNoDay) {
    const char* bad[] = {
        "",           "2027-1-03",   "2027-01-3",   "27-01-03",
        "2027/01/03", "2027-01-03 ", " 2027-01-03", "2027-01-03T",
        "20270103",   "2027-00-10",  "2027-13-01",  "2027-01-00",
        "2027-01-32", "2027-02-29",  "2100-02-29",  "2027-04-31",
        "1969-12-31", "0000-01-01",  "2o27-01-03",  "2027-+1-03",
        "2027--1-03", "+027-01-03",
    };
    for (const char* text : bad) EXPECT_FALSE(DayFromText(text)) << text;
    EXPECT_TRUE(DayFromText("2024-02-29"));
    EXPECT_TRUE(DayFromText("2000-02-29"));
}

TEST(Calendar, TodayIsTheSystemsUntilADayIsFixed) {
    platform::Calendar calendar;
    EXPECT_FALSE(calendar.fixed());
    const int today = platform::SystemToday();
    // Past the day this was written, and not in the far future.
    EXPECT_GE(today, 20821);
    EXPECT_LE(calendar.Today() - today, 1);  // midnight may pass between the two
    calendar.Fix(11016);
    EXPECT_TRUE(calendar.fixed());
    EXPECT_EQ(calendar.Today(), 11016);
}

}  // namespace
}  // namespace calendar_test
