#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ads/AdSettings.h"

namespace ad_settings_test {
namespace {

using platform::AdSettings;
using platform::ParseAdSettings;

TEST(AdSettings, GoodTextsSetWhatTheyNameAndKeepTheRest) {
    struct Case {
        const char* text;
        AdSettings expected;
    };
    AdSettings off;
    off.off = true;
    AdSettings all{false, 0.25, 2.0, 7.5, 0.1, 1.0};
    AdSettings fill0;
    fill0.fill = 0.0;
    AdSettings instant;
    instant.latency = 0.0;
    const std::vector<Case> cases{
        {"off", off},
        {"fill=0.25,latency=2,duration=7.5,fail=0.1,repeat=1", all},
        {"repeat=1,fail=0.1,duration=7.5,latency=2,fill=0.25", all},  // any order
        {"fill=0", fill0},
        {"latency=0", instant},
        {"fill=1", AdSettings{}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        platform::AdSettingsResult r = ParseAdSettings(c.text);
        ASSERT_TRUE(r.ok()) << r.error;
        EXPECT_EQ(r.settings.off, c.expected.off);
        EXPECT_DOUBLE_EQ(r.settings.fill, c.expected.fill);
        EXPECT_DOUBLE_EQ(r.settings.latency, c.expected.latency);
        EXPECT_DOUBLE_EQ(r.settings.duration, c.expected.duration);
        EXPECT_DOUBLE_EQ(r.settings.fail, c.expected.fail);
        EXPECT_DOUBLE_EQ(r.settings.repeat, c.expected.repeat);
    }
}

TEST(AdSettings, TheWrittenFormReadsBackToTheSameSettings) {
    const std::vector<AdSettings> cases{
        AdSettings{},
        AdSettings{true, 1.0, 0.5, 5.0, 0.0, 0.0},
        AdSettings{false, 0.1, 0.3333333333333333, 7.25, 0.7, 0.05},
        AdSettings{false, 0.0, 0.0, 3600.0, 1.0, 1.0},
    };
    for (const AdSettings& s : cases) {
        const std::string text = platform::FormatAdSettings(s);
        SCOPED_TRACE(text);
        platform::AdSettingsResult r = ParseAdSettings(text);
        ASSERT_TRUE(r.ok()) << r.error;
        EXPECT_EQ(r.settings.off, s.off);
        if (s.off) continue;
        EXPECT_EQ(r.settings.fill, s.fill);
        EXPECT_EQ(r.settings.latency, s.latency);
        EXPECT_EQ(r.settings.duration, s.duration);
        EXPECT_EQ(r.settings.fail, s.fail);
        EXPECT_EQ(r.settings.repeat, s.repeat);
    }
}

TEST(AdSettings, BadTextsSayWhatIsWrong) {
    struct Case {
        const char* text;
        const char* says;
    };
    const std::vector<Case> cases{
        {"", "off, or name=value"},
        {"on", "name=value"},
        {"fill", "name=value"},
        {"fill=", "a number for fill"},
        {"fill=x", "a number for fill"},
        {"fill=1.5", "fill from 0 to 1"},
        {"fail=-0.1", "fail from 0 to 1"},
        {"repeat=2", "repeat from 0 to 1"},
        {"latency=-1", "latency from 0"},
        {"duration=0", "duration above 0"},
        {"duration=nan", "a number for duration"},
        {"latency=inf", "a number for latency"},
        {"fill=+1", "a number for fill"},
        {"fill=1,fill=0", "fill given once"},
        {"fill=1,", "name=value"},
        {"colour=1", "not colour"},
        {"off,fill=1", "name=value"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        platform::AdSettingsResult r = ParseAdSettings(c.text);
        EXPECT_FALSE(r.ok());
        EXPECT_NE(r.error.find(c.says), std::string::npos) << r.error;
    }
}

}  // namespace
}  // namespace ad_settings_test
