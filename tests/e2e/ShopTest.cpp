#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "e2e/E2eGame.h"
#include "e2e/E2eProgram.h"
#include "game/collection/BallsName.h"
#include "game/shot/GolfStickAnimation.h"
#include "game/shot/Trajectory.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Collider.h"
#include "platform/scene/Rigidbody.h"
#include "platform/scene/Scene.h"

namespace shop_test {
namespace {

using e2e::Game;
using e2e::RunProgram;
using e2e::SaveDir;
using game::GameState;

Game::Setup NoBot() {
    return Game::Setup{};
}

/// The skin number the ball in play wears now.
int Worn(Game& game) {
    platform::SceneObject* skin = game.scene().Find("/Ball/Skin");
    for (const auto& child : skin->children())
        if (!child->destroyPending())
            return child->GetComponentInChildren<platform::MeshRenderer>()->skin;
    return -1;
}

/// How often the balance changed while `body` ran.
template <class F>
int MoneyChanges(Game& game, F&& body) {
    // The handler stays with the scene, so it counts into storage it shares.
    auto changes = std::make_shared<int>(0);
    game.Find<game::MoneyKeeper>()->MoneyChange.Add([changes] { ++*changes; });
    const int before = *changes;
    body();
    return *changes - before;
}

/// Opens the ball shop from the start screen and waits for it to arrive.
void OpenBallShop(Game& game) {
    ASSERT_TRUE(game.TapReported("/Canvas/StartMenu/BallShopButton"));
    game.FramesWithoutBot(170);
    // The shop stands in for the start screen and its 3D title while it shows.
    EXPECT_FALSE(game.Shown("StartMenu"));
    EXPECT_FALSE(game.scene().Find("/Main Camera/Title3D")->activeInHierarchy());
}

/// One tap on the open ball shop's buy button: the balance changes once.
void BuyRandomSkin(Game& game) {
    EXPECT_EQ(
        MoneyChanges(game, [&] { ASSERT_TRUE(game.TapReported("/Canvas/BallShop/BuyRandom")); }),
        1);
}

/// The open skin that is not Golf, from the report.
std::string NewSkin(nlohmann::json report) {
    for (const auto& name : report["balls"]["open"])
        if (name != "Golf") return name;
    return "";
}

TEST(Shops, FromTwentyThousandCoinsASkinAndTheMediumStickAreBoughtAndKept) {
    SaveDir dir("shops-20000");
    dir.SaveMoney(20000);
    nlohmann::json before;
    {
        Game game(dir, NoBot());
        game.FramesWithoutBot(2);
        OpenBallShop(game);
        BuyRandomSkin(game);
        nlohmann::json report = game.Report();
        EXPECT_EQ(report["money"], 15000);
        ASSERT_EQ(report["balls"]["open"].size(), 2u);
        const std::string fresh = NewSkin(report);
        ASSERT_FALSE(fresh.empty());
        ASSERT_TRUE(game.TapReported("/Canvas/BallShop/Skin" + fresh));
        game.FramesWithoutBot(1);
        EXPECT_EQ(game.Report()["balls"]["current"], fresh);
        EXPECT_EQ(Worn(game), static_cast<int>(*game::BallsNameFromText(fresh)));

        ASSERT_TRUE(game.TapReported("/Canvas/BallShop/Close"));
        game.FramesWithoutBot(60);
        EXPECT_TRUE(game.Shown("StartMenu"));
        EXPECT_TRUE(game.scene().Find("/Main Camera/Title3D")->activeInHierarchy());
        EXPECT_FALSE(game.Shown("BallShop"));
        ASSERT_TRUE(game.TapReported("/Canvas/StartMenu/StickShopButton"));
        game.FramesWithoutBot(2);
        // Medium costs 3000; a second tap on its buy button takes nothing more.
        const int changes = MoneyChanges(game, [&] {
            ASSERT_TRUE(game.TapReported("/Canvas/StickShop/BuyMedium"));
            game.TapReported("/Canvas/StickShop/BuyMedium");
        });
        EXPECT_EQ(changes, 1);
        ASSERT_TRUE(game.TapReported("/Canvas/StickShop/SelectMedium"));
        before = game.Report();
        EXPECT_EQ(before["money"], 12000);
        EXPECT_EQ(before["sticks"]["bought"], nlohmann::json::array({"Medium"}));
        EXPECT_EQ(before["sticks"]["current"], "Medium");
        EXPECT_TRUE(game.Errors().empty()) << game.Errors().front();
    }
    {
        Game relaunch(dir, NoBot());
        relaunch.FramesWithoutBot(5);
        nlohmann::json after = relaunch.Report();
        EXPECT_EQ(after["money"], 12000);
        EXPECT_EQ(after["balls"], before["balls"]);
        EXPECT_EQ(after["sticks"], before["sticks"]);
    }
    nlohmann::json program = RunProgram("--frames 5 --save-dir " + dir.path().string());
    EXPECT_EQ(program["money"], 12000);
    EXPECT_EQ(program["balls"], before["balls"]);
    EXPECT_EQ(program["sticks"], before["sticks"]);
}

TEST(Shops, FiveThousandCoinsUnlockOneSkinThatTheBallWearsInPlayAndAfterARelaunch) {
    SaveDir dir("shops-5000");
    dir.SaveMoney(5000);
    std::string fresh;
    {
        Game game(dir, NoBot());
        game.FramesWithoutBot(2);
        OpenBallShop(game);
        BuyRandomSkin(game);
        EXPECT_EQ(game.store().GetInt("Money"), 0);
        // With nothing left, a second tap takes nothing.
        game.TapReported("/Canvas/BallShop/BuyRandom");
        EXPECT_EQ(game.Report()["balls"]["open"].size(), 2u);
        fresh = NewSkin(game.Report());
        ASSERT_TRUE(game.TapReported("/Canvas/BallShop/Skin" + fresh));
        ASSERT_TRUE(game.TapReported("/Canvas/BallShop/Close"));
        game.FramesWithoutBot(60);
        ASSERT_TRUE(game.TapReported("/Canvas/StartMenu/StoryButton"));
        game.FramesWithoutBot(2);
        EXPECT_EQ(game.state(), GameState::Play);
        EXPECT_EQ(Worn(game), static_cast<int>(*game::BallsNameFromText(fresh)));
        // Only the look changed: the ball's body and collider are as authored.
        platform::SceneObject& ball = game.ball().object();
        EXPECT_FLOAT_EQ(ball.GetComponent<platform::SphereCollider>()->radius, 0.25f);
        EXPECT_FLOAT_EQ(ball.GetComponent<platform::Rigidbody>()->mass, 1.0f);
        EXPECT_EQ(ball.components().size(), 3u);
    }
    Game relaunch(dir, NoBot());
    relaunch.FramesWithoutBot(2);
    EXPECT_EQ(relaunch.Report()["balls"]["current"], fresh);
    EXPECT_EQ(Worn(relaunch), static_cast<int>(*game::BallsNameFromText(fresh)));
}

TEST(Shops, TheStickChosenInTheShopSwingsTheNextShotAndSetsThePreviewLength) {
    SaveDir dir("shops-stick");
    dir.SaveMoney(7000);
    Game game(dir, NoBot());
    game.FramesWithoutBot(2);
    ASSERT_TRUE(game.TapReported("/Canvas/StartMenu/StickShopButton"));
    game.FramesWithoutBot(2);
    ASSERT_TRUE(game.TapReported("/Canvas/StickShop/BuyUltra"));
    ASSERT_TRUE(game.TapReported("/Canvas/StickShop/SelectUltra"));
    EXPECT_EQ(game.store().GetInt("Money"), 0);
    ASSERT_TRUE(game.TapReported("/Canvas/StickShop/Close"));
    ASSERT_TRUE(game.TapReported("/Canvas/StartMenu/StoryButton"));
    game.FramesWithoutBot(60);  // the ball comes to rest
    ASSERT_EQ(game.state(), GameState::Play);
    auto& input = game.engine().input();
    input.Push({platform::PointerEvent::Type::Down, {540, 1200}});
    game.FrameWithoutBot();
    input.Push({platform::PointerEvent::Type::Move, {540, 900}});
    game.FrameWithoutBot();
    // Ultra's full preview is 26 points; this flight drops below the course
    // sooner, but still later than Medium's 18 would have ended it.
    EXPECT_EQ(game.Find<game::Trajectory>()->length, 26);
    EXPECT_GT(game.Find<platform::LineRenderer>()->positionCount(), 18);
    input.Push({platform::PointerEvent::Type::Up, {540, 900}});
    game.FramesWithoutBot(2);
    platform::SceneObject& pivot = *game.Find<game::GolfStickAnimation>()->stick;
    std::string swung;
    for (const auto& child : pivot.children())
        if (!child->destroyPending()) swung = child->name();
    EXPECT_EQ(swung, "StickUltra");
}

TEST(Shops, TheReportListsTheShownButtonsWithTheirRectanglesAndState) {
    SaveDir dir("shops-report");
    Game game(dir, NoBot());
    game.FramesWithoutBot(2);
    auto find = [](const nlohmann::json& report, const std::string& path) {
        for (const auto& b : report["buttons"])
            if (b["path"] == path) return b;
        return nlohmann::json();
    };
    nlohmann::json start = game.Report();
    // The start screen's story button: 640 x 180 around (540, 1020) of the 1080 x 1920 screen.
    EXPECT_EQ(find(start, "/Canvas/StartMenu/StoryButton"),
              (nlohmann::json{{"path", "/Canvas/StartMenu/StoryButton"},
                              {"x", 220.0},
                              {"y", 930.0},
                              {"width", 640.0},
                              {"height", 180.0},
                              {"interactable", true}}));
    EXPECT_TRUE(find(start, "/Canvas/BallShop/SkinGolf").is_null());  // hidden with its shop
    ASSERT_TRUE(game.TapReported("/Canvas/StartMenu/BallShopButton"));
    game.FramesWithoutBot(170);
    nlohmann::json shop = game.Report();
    EXPECT_TRUE(find(shop, "/Canvas/StartMenu/StoryButton").is_null());
    EXPECT_EQ(find(shop, "/Canvas/BallShop/SkinGolf")["interactable"], true);
    EXPECT_EQ(find(shop, "/Canvas/BallShop/SkinTennis")["interactable"], false);
    // Locked, so a tap on it falls to the backdrop and changes nothing.
    ASSERT_TRUE(game.TapReported("/Canvas/BallShop/SkinTennis"));
    EXPECT_EQ(game.Report()["balls"]["current"], "Golf");
}

}  // namespace
}  // namespace shop_test
