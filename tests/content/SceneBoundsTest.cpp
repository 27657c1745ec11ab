#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "content/LoadError.h"
#include "content/SceneLoader.h"
#include "support/GameTestContext.h"
#include "support/ShippedScene.h"

namespace scene_bounds_test {
namespace {

using nlohmann::json;

/// The first object of the document (a component or a record) that `match`
/// accepts, in document order; null when none does.
json* FindFirst(json& node, const std::function<bool(const json&)>& match) {
    if (node.is_object() && match(node)) return &node;
    if (node.is_object() || node.is_array())
        for (auto& child : node)
            if (json* found = FindFirst(child, match)) return found;
    return nullptr;
}

/// The error the shipped scene gives with one value changed; empty when it loads.
std::string LoadWith(const std::string& type, const std::string& field, int value) {
    json scene = support::ShippedScene();
    json* holder = FindFirst(scene, [&](const json& o) {
        // A component by its type; a record (which has no type) by the field it holds.
        return type.empty() ? o.contains(field) && !o.contains("type")
                            : o.value("type", "") == type;
    });
    if (!holder) return "the shipped scene has no " + type + " " + field;
    (*holder)[field] = value;
    support::GameTestContext game;
    try {
        content::SceneLoader::FromText(scene.dump(), "scene.json").LoadInto(game.engine());
        game.Frames(3);
    } catch (const content::LoadError& e) {
        return e.what();
    }
    return "";
}

TEST(SceneBounds, EveryCountPastItsRangeIsALoadErrorNamingThePlaceTheValueAndTheRange) {
    struct Case {
        const char* type;  // "" for a record: the first that holds the field
        const char* field;
        int lo, hi;
    };
    const Case cases[] = {
        {"EnvironmentSpawn", "objectCount", 0, 1000},
        {"ParticleSystem", "count", 0, 1000},
        {"", "trajectoryPointsCount", 0, 1000},
        {"Trajectory", "length", 0, 1000},
        {"Level", "platformCount", 0, 1000},
        {"Difficulty", "numberPlatformToIncrease", 1, 1000000},
        {"RestartJustAd", "restartnumberForShowAd", 1, 1000000},
        {"ScoresCalculator", "startPointsToIncreaseMultiplayer", 0, 1000000},
        {"ScoresCalculator", "awardForRiskyJump", 0, 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + c.field);
        // Both ends load and play; one past either does not.
        EXPECT_EQ(LoadWith(c.type, c.field, c.lo), "");
        EXPECT_EQ(LoadWith(c.type, c.field, c.hi), "");
        const std::string range =
            "expected a whole number from " + std::to_string(c.lo) + " to " + std::to_string(c.hi);
        for (int past : {c.lo - 1, c.hi + 1, INT_MAX, INT_MIN}) {
            const std::string message = LoadWith(c.type, c.field, past);
            EXPECT_EQ(message.rfind("scene.json: /", 0), 0u) << message;
            EXPECT_NE(message.find(std::string("/") + c.field + ": " + range + ", got " +
                                   std::to_string(past)),
                      std::string::npos)
                << message;
        }
    }
}

TEST(SceneBounds, ADrainBelowZeroIsALoadErrorNamingTheRange) {
    // A negative drain fills the multiplier without end: each frame passes
    // thresholds that can never catch up with it.
    support::GameTestContext game;
    json scene = support::ShippedScene();
    json* holder =
        FindFirst(scene, [](const json& o) { return o.value("type", "") == "ScoresCalculator"; });
    ASSERT_NE(holder, nullptr);
    for (double drain : {-1.0, -1e38}) {
        (*holder)["startDecreaseSpeed"] = drain;
        try {
            content::SceneLoader::FromText(scene.dump(), "scene.json").LoadInto(game.engine());
            ADD_FAILURE() << drain << " loaded";
        } catch (const content::LoadError& e) {
            EXPECT_NE(std::string(e.what()).find(
                          "/startDecreaseSpeed: expected a number from 0 to 1e+06"),
                      std::string::npos)
                << e.what();
        }
    }
    EXPECT_EQ(LoadWith("ScoresCalculator", "startDecreaseSpeed", 0), "");
}

}  // namespace
}  // namespace scene_bounds_test
