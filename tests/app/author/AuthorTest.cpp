#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/author/AuthorTool.h"
#include "content/SceneLoader.h"
#include "game/course/Level.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Scene.h"
#include "support/GameTestContext.h"
#include "support/ProgramRun.h"
#include "support/TempFolder.h"

extern char** environ;

namespace author_test {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

/// The scene: a start platform and the platform template (scale 1.5, a red
/// flag); its part "levels.json" holds the levels and a decor object the
/// commands must leave alone.
constexpr const char* kScene = R"({
  "include": ["levels.json"],
  "objects": [{"name": "StartPlatform", "components": [{"type": "Platform"}]}],
  "prefabs": {"Platform": {"name": "Platform", "scale": [1.5, 1.5, 1.5],
    "components": [{"type": "Platform"}],
    "children": [{"name": "FlagHolder", "components": [{"type": "FlagAnimation", "flag": "Flag"}],
      "children": [{"name": "Flag", "components": [{"type": "MeshRenderer", "mesh": "flag",
        "material": {"name": "flag", "color": [1, 0, 0, 1]}}]}]}]}}
})";

/// A level component as the part writes it.
std::string LevelComponent(int count) {
    return R"({"type": "Level", "scaleModify": 0.25, "rangeModify": 2, "platformCount": )" +
           std::to_string(count) + R"(, "platformTemplate": "@Platform",
      "mat": {"name": "finish", "color": [1, 0.8, 0.1, 1], "shininess": 0.5}})";
}

/// Level "One" is empty; level "Two" has twelve platforms P1..P12, 12 apart.
std::string LevelsPart() {
    std::string twelve;
    for (int i = 1; i <= 12; ++i)
        twelve += std::string(i > 1 ? ", " : "") + R"({"prefab": "@Platform", "name": "P)" +
                  std::to_string(i) + R"(", "position": [0, 6, )" + std::to_string(12 * i) +
                  (i == 1 ? R"(], "rotation": [0, 45, 0]})" : "]}");
    return R"({"objects": [
      {"name": "Decor", "position": [1.25, 0, -3],
       "components": [{"type": "MeshRenderer", "mesh": "box", "castShadow": true}]},
      {"name": "Levels", "components": [{"type": "LevelManager", "_levels": ["One", "Two"],
                                         "firstPlatform": "/StartPlatform"}],
       "children": [{"name": "One", "components": [)" +
           LevelComponent(10) + R"(]},
                    {"name": "Two", "components": [)" +
           LevelComponent(10) + R"(], "children": [)" + twelve + "]}]}]}";
}

/// What one command gave.
struct Outcome {
    int code = -1;
    std::string out;
    std::string err;
};

std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

/// A folder with the scene and its part, removed after the test.
class AuthorTest : public testing::Test {
protected:
    void SetUp() override {
        scene = Write("scene.json", kScene);
        part = Write("levels.json", LevelsPart());
    }
    fs::path Write(const std::string& file, const std::string& text) {
        std::ofstream(dir / file, std::ios::binary) << text;
        return dir / file;
    }
    /// Runs `skyputt author --scene <scene> <args>` in this process.
    Outcome Author(std::vector<std::string> args, bool withScene = true) {
        if (withScene) args.insert(args.begin(), {"--scene", scene.string()});
        std::ostringstream out, err;
        Outcome o;
        o.code = app::RunAuthor(args, out, err);
        o.out = out.str();
        o.err = err.str();
        return o;
    }
    json Part() const { return json::parse(ReadFile(part)); }
    /// The written children of level `index` (0 for "One").
    json Children(size_t index) const {
        return Part()["objects"][1]["children"][index].value("children", json::array());
    }
    static glm::vec3 At(const json& v) {
        return {v[0].get<float>(), v[1].get<float>(), v[2].get<float>()};
    }

    support::TempFolder dir{"author"};
    fs::path scene, part;
};

TEST_F(AuthorTest, MakePlatformLaysAnEmptyLevelOutAsPrefabInstancesWithTheFinishLast) {
    Outcome o = Author({"make-platform", "--level", "1", "--seed", "7"});
    ASSERT_EQ(o.code, 0) << o.err;
    EXPECT_NE(o.out.find("wrote " + part.string()), std::string::npos) << o.out;

    json children = Children(0);
    ASSERT_EQ(children.size(), 10u) << "platformCount";
    glm::vec3 reference(0.0f);
    for (size_t i = 0; i < children.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "platform " << i);
        const json& p = children[i];
        EXPECT_EQ(p["prefab"], "@Platform");
        glm::vec3 at = At(p["position"]);
        EXPECT_GE(at.z - reference.z, 10 + 2) << "10..13 + rangeModify ahead";
        EXPECT_LE(at.z - reference.z, 13 + 2);
        EXPECT_GE(at.x - reference.x, -8);
        EXPECT_LE(at.x - reference.x, 7);
        EXPECT_EQ(p["rotation"], json::array({0, 0, 0}));
        EXPECT_EQ(p["scale"], json::array({1.25, 1.25, 1.25})) << "1.5 less scaleModify";
        EXPECT_EQ(p["name"], i == 9 ? "FinishPlatform" : "Platform");
        EXPECT_EQ(p.contains("set"), i == 9) << "only the finish flag differs from the template";
        reference = at;
    }
    EXPECT_EQ(children[9]["set"], json::parse(R"({"FlagHolder/Flag": {"MeshRenderer":
        {"material": {"name": "finish", "color": [1, 0.8, 0.1, 1], "shininess": 0.5}}}})"));

    // The written level loads back as the layout left it.
    support::GameTestContext game;
    content::SceneLoader::FromFile(scene).LoadInto(game.engine());
    platform::SceneObject* finish = game.scene().Find("/Levels/One/FinishPlatform");
    ASSERT_NE(finish, nullptr);
    EXPECT_EQ(finish->localPosition, At(children[9]["position"]));
    EXPECT_EQ(
        finish->FindPath("FlagHolder/Flag")->GetComponent<platform::MeshRenderer>()->material.name,
        "finish");
    EXPECT_EQ(ReadFile(scene), kScene) << "the scene file does not hold the levels";
}

TEST_F(AuthorTest, MakePlatformStoresTheValuesItIsGivenAndLaysOutWithThem) {
    Outcome o = Author({"make-platform", "--level", "1", "--count", "4", "--scale-modify", "0.5",
                        "--range-modify=-3"});
    ASSERT_EQ(o.code, 0) << o.err;
    json level = Part()["objects"][1]["children"][0]["components"][0];
    EXPECT_EQ(level["platformCount"], 4);
    EXPECT_EQ(level["scaleModify"], 0.5);
    EXPECT_EQ(level["rangeModify"], -3);
    json children = Children(0);
    ASSERT_EQ(children.size(), 4u);
    float z = 0.0f;
    for (const json& p : children) {
        EXPECT_EQ(p["scale"], json::array({1, 1, 1}));
        EXPECT_GE(p["position"][2].get<float>() - z, 10 - 3);
        EXPECT_LE(p["position"][2].get<float>() - z, 13 - 3);
        z = p["position"][2].get<float>();
    }
}

TEST_F(AuthorTest, TheSameSeedGivesTheSameLayoutAndAnotherSeedAnother) {
    auto layout = [&](const char* seed) {
        EXPECT_EQ(Author({"delete-all", "--level", "1"}).code, 0);
        EXPECT_EQ(Author({"make-platform", "--level", "1", "--seed", seed}).code, 0);
        return Children(0);
    };
    json first = layout("11");
    EXPECT_EQ(layout("11"), first);
    EXPECT_NE(layout("12"), first);
}

TEST_F(AuthorTest, MakePlatformOverTwelveChildrenRemovesTheLastTwoAndMarksTheNewLast) {
    json before = Children(1);
    Outcome o = Author({"make-platform", "--level", "2"});
    ASSERT_EQ(o.code, 0) << o.err;
    json children = Children(1);
    ASSERT_EQ(children.size(), 10u);
    for (size_t i = 0; i < 9; ++i) {
        EXPECT_EQ(children[i]["name"], "P" + std::to_string(i + 1));
        EXPECT_EQ(At(children[i]["position"]), At(before[i]["position"])) << "kept where it was";
        EXPECT_FALSE(children[i].contains("set"));
    }
    EXPECT_EQ(children[0]["rotation"], json::array({0, 45, 0})) << "a turned platform stays so";
    EXPECT_EQ(children[9]["name"], "FinishPlatform");
    EXPECT_EQ(At(children[9]["position"]), glm::vec3(0, 6, 120)) << "the tenth";
    EXPECT_TRUE(children[9].contains("set"));
    EXPECT_EQ(Children(0), json::array()) << "the other level is left alone";
}

TEST_F(AuthorTest, DeleteAllEmptiesTheLevelAndLeavesTheRestOfTheFileAsItWas) {
    json before = Part();
    Outcome o = Author({"delete-all", "--level", "2"});
    ASSERT_EQ(o.code, 0) << o.err;
    json after = Part();
    EXPECT_EQ(after["objects"][1]["children"][1]["children"], json::array());
    before["objects"][1]["children"][1]["children"] = json::array();
    EXPECT_EQ(after, before) << "the decor, the manager and the other level keep their content";
}

TEST_F(AuthorTest, AFileWrittenByTheToolRoundTripsThroughANoOpCommand) {
    ASSERT_EQ(Author({"make-platform", "--level", "1", "--seed", "3"}).code, 0);
    ASSERT_EQ(Author({"activate-current-level"}).code, 0);
    std::string written = ReadFile(part);
    // Level One has its ten platforms: the layout adds none, marks the same finish.
    Outcome o = Author({"make-platform", "--level", "1", "--seed", "99"});
    ASSERT_EQ(o.code, 0) << o.err;
    EXPECT_EQ(json::parse(ReadFile(part)), json::parse(written));
    EXPECT_EQ(ReadFile(part), written) << "and the same text";
}

TEST_F(AuthorTest, BadArgumentsExitTwoWithOneLineAndLeaveEveryFileByteForByte) {
    Write("broken.json", R"({"objects": [{"name": "A", "components": [{"type": "Nothing"}]}]})");
    Write("nolevels.json", R"({"objects": [{"name": "A"}]})");
    struct Case {
        const char* what;
        std::vector<std::string> args;
        bool withScene = true;
    };
    const std::string missing = (dir / "missing").string();
    const Case cases[] = {
        {"no command", {}},
        {"unknown command", {"frob"}},
        {"two commands", {"list", "list"}},
        {"unknown option", {"list", "--verbose"}},
        {"level missing", {"make-platform"}},
        {"level without value", {"make-platform", "--level"}},
        {"level out of range", {"make-platform", "--level", "3"}},
        {"level zero", {"delete-all", "--level", "0"}},
        {"level not a number", {"delete-all", "--level", "one"}},
        {"negative count", {"make-platform", "--level", "1", "--count", "-1"}},
        {"count a fraction", {"make-platform", "--level", "1", "--count", "2.5"}},
        {"scale not a number", {"make-platform", "--level", "1", "--scale-modify", "big"}},
        {"scale not finite", {"make-platform", "--level", "1", "--scale-modify", "inf"}},
        {"range a fraction", {"make-platform", "--level", "1", "--range-modify", "1.5"}},
        {"negative seed", {"make-platform", "--level", "1", "--seed", "-4"}},
        {"option of another command", {"delete-all", "--level", "1", "--count", "3"}},
        {"option given twice", {"delete-all", "--level", "1", "--level", "2"}},
        {"value for a flag", {"list", "--help=yes"}},
        {"save dir missing", {"decrease-level"}},
        {"save dir not there", {"decrease-level", "--save-dir", missing}},
        {"scene not there", {"--scene", missing, "list"}, false},
        {"scene does not load", {"--scene", (dir / "broken.json").string(), "list"}, false},
        {"scene without levels",
         {"--scene", (dir / "nolevels.json").string(), "delete-all", "--level", "1"},
         false},
    };
    const std::string sceneText = ReadFile(scene), partText = ReadFile(part);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Outcome o = Author(c.args, c.withScene);
        EXPECT_EQ(o.code, 2);
        EXPECT_EQ(o.err.rfind("skyputt author: ", 0), 0u) << o.err;
        EXPECT_EQ(std::count(o.err.begin(), o.err.end(), '\n'), 1) << o.err;
        EXPECT_EQ(o.out, "");
        EXPECT_EQ(ReadFile(scene), sceneText);
        EXPECT_EQ(ReadFile(part), partText);
    }
    EXPECT_FALSE(fs::exists(missing)) << "nothing was made in its place";
    for (const auto& entry : fs::directory_iterator(dir.path()))
        EXPECT_EQ(entry.path().filename().string().rfind(".", 0), std::string::npos)
            << "a temporary file was left: " << entry.path();
}

TEST_F(AuthorTest, LevelsTheFileDoesNotWriteOutAreAFaultBeforeAnythingChanges) {
    struct Case {
        const char* what;
        std::string objects;
        std::string expected;
    };
    const std::string level = R"({"name": "One", "components": [{"type": "Level"}]})";
    const std::string manager =
        R"({"type": "LevelManager", "_levels": ["One"], "firstPlatform": "/StartPlatform"})";
    const Case cases[] = {
        {"the whole course is a prefab instance", R"({"prefab": "@Course"})",
         "no object with a LevelManager is written"},
        {"the level is a prefab instance",
         R"({"name": "Levels", "components": [)" + manager +
             R"(], "children": [{"prefab": "@One"}]})",
         "/Levels/One is a prefab instance"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Write("scene.json",
              R"({"objects": [{"name": "StartPlatform", "components": [{"type": "Platform"}]}, )" +
                  c.objects + R"(], "prefabs": {"One": )" + level +
                  R"(, "Course": {"name": "Levels", "components": [)" + manager +
                  R"(], "children": [)" + level + "]}}}");
        const std::string before = ReadFile(scene);
        Outcome o = Author({"delete-all", "--level", "1"});
        EXPECT_EQ(o.code, 2);
        EXPECT_NE(o.err.find(c.expected), std::string::npos) << o.err;
        EXPECT_EQ(ReadFile(scene), before);
    }
}

TEST_F(AuthorTest, WritesIntoTheSceneFileItselfWhenItHoldsTheLevels) {
    json whole = json::parse(kScene);
    whole.erase("include");
    const json levels = json::parse(LevelsPart());
    for (const json& object : levels["objects"]) whole["objects"].push_back(object);
    Write("scene.json", whole.dump(2));
    Outcome o = Author({"delete-all", "--level", "2"});
    ASSERT_EQ(o.code, 0) << o.err;
    json after = json::parse(ReadFile(scene));
    EXPECT_EQ(after["objects"][2]["children"][1]["children"], json::array());
    after["objects"][2]["children"][1]["children"] = whole["objects"][2]["children"][1]["children"];
    EXPECT_EQ(after, whole);
}

TEST_F(AuthorTest, DecreaseLevelStepsTheSavedLevelBackAndKeepsTheOtherValues) {
    fs::create_directories(dir / "save");
    Write("save/settings.json", R"({"Level": 3, "Money": 250})");
    const std::string partText = ReadFile(part);
    for (int expected : {2, 1, 0, 0}) {  // no level before the first: 0 stays 0
        Outcome o = Author({"decrease-level", "--save-dir", (dir / "save").string()});
        ASSERT_EQ(o.code, 0) << o.err;
        json saved = json::parse(ReadFile(dir / "save/settings.json"));
        EXPECT_EQ(saved["Level"], expected);
        EXPECT_EQ(saved["Money"], 250);
    }
    EXPECT_EQ(ReadFile(part), partText) << "the scene is not written";
}

TEST_F(AuthorTest, ActivateCurrentLevelMarksTheSavedLevelAsTheOneActive) {
    fs::create_directories(dir / "save");
    Write("save/settings.json", R"({"Level": 1})");
    Outcome o = Author({"activate-current-level", "--save-dir", (dir / "save").string()});
    ASSERT_EQ(o.code, 0) << o.err;
    json levels = Part()["objects"][1]["children"];
    EXPECT_EQ(levels[0]["active"], false);
    EXPECT_EQ(levels[1]["active"], true);

    ASSERT_EQ(Author({"activate-current-level"}).code, 0) << "no saves: the first level";
    levels = Part()["objects"][1]["children"];
    EXPECT_EQ(levels[0]["active"], true);
    EXPECT_EQ(levels[1]["active"], false);
}

TEST_F(AuthorTest, ListShowsEachLevelsPlatformCountAndFinish) {
    Outcome o = Author({"list"});
    ASSERT_EQ(o.code, 0) << o.err;
    EXPECT_NE(o.out.find("1  One: 0 platforms"), std::string::npos) << o.out;
    EXPECT_NE(o.out.find("2  Two: 12 platforms, the finish P12 at (0, 6, 144)"), std::string::npos)
        << o.out;
}

TEST_F(AuthorTest, TheProgramRunsTheAuthorCommands) {
    const char* bin = std::getenv("SKYPUTT_BIN");
    if (!bin) GTEST_SKIP() << "SKYPUTT_BIN is not set (run through ctest)";
    support::ProgramOutcome run = support::RunProgram(
        {bin, "author", "--scene", scene.string(), "delete-all", "--level", "2"}, environ,
        dir.path());
    ASSERT_NE(run.exitCode, -1) << "the program did not start";
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(Children(1), json::array());
}

}  // namespace
}  // namespace author_test
