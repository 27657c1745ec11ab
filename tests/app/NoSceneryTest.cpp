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

    /// `inSteps`: read, then built, as a page does between its tasks; else loaded at once.
    explicit Session(bool scenery, bool inSteps = false) {
        app::Options options;
        options.headless = true;
        options.seed = 3;
        options.saveDir = (dir / "save").string();
        options.noScenery = !scenery;
        session = std::make_unique<app::GameSession>(options);
        if (!inSteps) {
            session->Load(app::GameSession::SceneFile(options));
            return;
        }
        session->Read(app::GameSession::SceneFile(options));
        EXPECT_FALSE(session->engine().HasScene()) << "reading built the scene";
        session->Build();
    }
    platform::Scene& scene() { return session->engine().scene(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) session->Frame(1.0f / 60.0f);
    }
    size_t Islands() { return scene().FindObjectsOfType<game::IslandControl>().size(); }
};

TEST(NoScenery, TheOptionLeavesTheSceneryOutOfEveryBuildOfTheScene) {
    struct Case {
        bool scenery;
        bool inSteps;
    };
    for (const Case c :
         {Case{true, false}, Case{false, false}, Case{true, true}, Case{false, true}}) {
        const bool scenery = c.scenery;
        SCOPED_TRACE(std::string(scenery ? "with scenery" : "--no-scenery") +
                     (c.inSteps ? ", read then built" : ", loaded at once"));
        Session s(scenery, c.inSteps);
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
