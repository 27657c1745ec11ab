#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "game/adverts/AdvertsTypes.h"
#include "platform/ads/AdUnitIds.h"
#include "support/TempFolder.h"

namespace ad_unit_ids_test {
namespace {

namespace fs = std::filesystem;

const std::vector<std::string> kNames{"CoinAddAd", "ReviveAd"};

fs::path Write(const support::TempFolder& dir, const std::string& name, const std::string& text) {
    fs::path file = dir / name;
    std::ofstream(file) << text;
    return file;
}

TEST(AdUnitIds, AGoodFileGivesEachPlacementItsIdentifierAndBack) {
    support::TempFolder dir("units");
    fs::path file =
        Write(dir, "good.json", R"({"CoinAddAd": "unit/a", "ReviveAd": "unit/b", "Extra": "x"})");
    platform::AdUnitIds ids = platform::AdUnitIds::Load(file, kNames);
    EXPECT_EQ(ids.Get("CoinAddAd"), "unit/a");
    EXPECT_EQ(ids.Get("ReviveAd"), "unit/b");
    EXPECT_EQ(ids.NameOf("unit/b"), "ReviveAd");
    EXPECT_EQ(ids.NameOf("unit/zzz"), "unit/zzz");
    EXPECT_THROW(ids.Get("Extra"), std::out_of_range);  // only what was asked for is kept
}

TEST(AdUnitIds, ABadFileIsAnErrorNamingTheFileAndWhatIsMissing) {
    struct Case {
        const char* name;
        const char* text;  // null: no file at all
        const char* says;
    };
    const std::vector<Case> cases{
        {"missing.json", nullptr, "cannot read"},
        {"notjson.json", "{CoinAddAd", "expected a JSON object"},
        {"array.json", "[]", "expected a JSON object"},
        {"nokey.json", R"({"CoinAddAd": "unit/a"})", "no advert unit identifier for \"ReviveAd\""},
        {"empty.json", R"({"CoinAddAd": "", "ReviveAd": "b"})",
         "\"CoinAddAd\" must be a non-empty text"},
        {"number.json", R"({"CoinAddAd": 5, "ReviveAd": "b"})",
         "\"CoinAddAd\" must be a non-empty text"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        support::TempFolder dir("units");
        fs::path file = c.text ? Write(dir, c.name, c.text) : dir / "no-such-units.json";
        try {
            platform::AdUnitIds::Load(file, kNames);
            ADD_FAILURE() << "loaded";
        } catch (const platform::AdUnitError& e) {
            const std::string what = e.what();
            EXPECT_EQ(what.rfind(file.string() + ": ", 0), 0u) << what;
            EXPECT_NE(what.find(c.says), std::string::npos) << what;
        }
    }
}

TEST(AdUnitIds, TheShippedFileHoldsEveryPlacement) {
    platform::AdUnitIds ids = platform::AdUnitIds::Load(
        fs::path(SKYPUTT_ASSETS_DIR) / "adverts.json", game::AdvertPlacementNames());
    for (const std::string& name : game::AdvertPlacementNames())
        EXPECT_FALSE(ids.Get(name).empty());
}

}  // namespace
}  // namespace ad_unit_ids_test
