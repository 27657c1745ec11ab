#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "content/LoadError.h"
#include "content/SceneLoader.h"
#include "platform/scene/Scene.h"
#include "support/GameTestContext.h"
#include "support/TempFolder.h"

namespace scene_include_test {
namespace {

namespace fs = std::filesystem;

/// A scene folder with a part file, in a fresh temporary directory.
struct SceneFolder : ::testing::Test {
    support::TempFolder dir{"include"};
    void SetUp() override {
        fs::create_directories(dir / "parts");
        Write("parts/course.json",
              R"({"objects": [{"name": "Course"}], "prefabs": {"Marker": {"name": "Marker"}}})");
    }
    void Write(const std::string& name, const std::string& text) {
        std::ofstream(dir / name) << text;
    }
    /// Loads scene.json; returns the load error's message, or "" when it loads.
    std::string Load(support::GameTestContext& game) {
        try {
            content::SceneLoader::FromFile(dir / "scene.json").LoadInto(game.engine());
        } catch (const content::LoadError& e) {
            return e.what();
        }
        return "";
    }
};

// Order counts here: the scene's own objects become the first roots, and those of the included
// part follow.
TEST_F(SceneFolder, APartsObjectsAndPrefabsJoinTheScene) {
    Write("scene.json", R"({"include": ["parts/course.json"], "objects": [{"name": "Sun"}]})");
    support::GameTestContext game;
    ASSERT_EQ(Load(game), "");
    ASSERT_EQ(game.scene().roots().size(), 2u);
    EXPECT_EQ(game.scene().roots()[0]->name(), "Sun");
    EXPECT_EQ(game.scene().roots()[1]->name(), "Course");
}

TEST_F(SceneFolder, BadIncludesAreLoadErrorsThatNameThePlace) {
    struct Case {
        const char* scene;
        const char* expected;
    };
    const Case cases[] = {
        {R"({"include": "parts/course.json"})", "/include: expected an array"},
        {R"({"include": [3]})", "/include/0: expected a file name"},
        {R"({"include": ["../outside.json"]})", "/include/0: an included part must lie inside"},
        {R"({"include": ["/etc/passwd"]})", "/include/0: an included part must lie inside"},
        {R"({"include": ["parts/missing.json"]})", "missing.json"},
        {R"({"include": ["parts/huge.json"]})", "huge.json: not valid JSON: number overflow"},
        {R"({"include": ["parts/course.json", "parts/course.json"]})",
         "/prefabs/Marker: this prefab is defined twice"},
    };
    // The number -1e400 is beyond a double, whose limit is about 1.8e308, so the part fails while
    // its text is parsed and the message names the part, not scene.json.
    Write("parts/huge.json", R"({"objects": [{"name": "H", "position": [0, -1e400, 0]}]})");
    for (const Case& c : cases) {
        Write("scene.json", c.scene);
        support::GameTestContext game;
        std::string error = Load(game);
        EXPECT_NE(error.find(c.expected), std::string::npos) << c.scene << " gave: " << error;
    }
}

}  // namespace
}  // namespace scene_include_test
