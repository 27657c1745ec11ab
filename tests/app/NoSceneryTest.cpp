#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/GameSession.h"
#include "app/Options.h"
#include "game/game_flow/GameController.h"
#include "game/scenery/IslandControl.h"
#include "platform/scene/Scene.h"
#include "support/TempFolder.h"

namespace no_scenery_test {
namespace {

/// The shipped game headless, with or without its scenery, saving nowhere that lasts.
struct Session {
    support::TempFolder dir{"no-scenery"};
    std::unique_ptr<app::GameSession> session;

    explicit Session(bool scenery) {
        app::Options options;
        options.headless = true;
        options.seed = 3;
        options.saveDir = (dir / "save").string();
        options.noScenery = !scenery;
        session = std::make_unique<app::GameSession>(options);
        session->Load(app::GameSession::SceneFile(options));
    }
    platform::Scene& scene() { return session->engine().scene(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) session->Frame(1.0f / 60.0f);
    }
    size_t Islands() { return scene().FindObjectsOfType<game::IslandControl>().size(); }
};

TEST(NoScenery, TheOptionLeavesTheSceneryOutOfEveryBuildOfTheScene) {
    for (bool scenery : {true, false}) {
        SCOPED_TRACE(scenery ? "with scenery" : "--no-scenery");
        Session s(scenery);
        s.Frames(3);
        ASSERT_NE(s.scene().Find(app::GameSession::kSceneryRoot), nullptr);
        EXPECT_EQ(s.scene().Find(app::GameSession::kSceneryRoot)->activeSelf(), scenery);
        EXPECT_EQ(s.Islands() > 0, scenery);
        // A restart builds the scene again: the choice holds.
        s.scene().FindObjectOfType<game::GameController>(true)->Restart();
        s.Frames(3);
        EXPECT_EQ(s.scene().Find(app::GameSession::kSceneryRoot)->activeSelf(), scenery);
        EXPECT_EQ(s.Islands() > 0, scenery);
    }
}

TEST(NoScenery, TheOptionIsParsed) {
    EXPECT_TRUE(app::ParseOptions({"--no-scenery"}).options.noScenery);
    EXPECT_FALSE(app::ParseOptions({}).options.noScenery);
    EXPECT_FALSE(app::ParseOptions({"--no-scenery=1"}).ok());
}

}  // namespace
}  // namespace no_scenery_test
