/*
 * Runs the shot against the authored scene data instead of objects built in code, so it guards the
 * content as well as the components. SetUp takes the named parts of the shipped scene as JSON,
 * adds ground, switches the control on and loads the result through the normal scene loader. The
 * tests then find components by type, and the kept JSON lets them compare the stick models without
 * rendering anything.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "content/SceneLoader.h"
#include "game/collection/GolfStickDataHolder.h"
#include "game/collection/GolfStickItem.h"
#include "game/shot/Ball.h"
#include "game/shot/Control.h"
#include "game/shot/GolfStickAnimation.h"
#include "game/shot/Trajectory.h"
#include "platform/render/RenderComponents.h"
#include "platform/scene/SceneObject.h"
#include "support/GameTestContext.h"
#include "support/ShippedScene.h"

namespace shot_fragments_test {
namespace {

/// The authored sticks and shot objects, on a platform to rest on.
struct ShotFragmentsTest : ::testing::Test {
    support::GameTestContext ctx;
    nlohmann::json scene;

    void SetUp() override {
        // The JSON must be complete before it is dumped below, since the loader sees only that
        // text. The added ground is one unit high around y 5.5, which puts its top at 6.
        scene = support::ShippedSceneWith(
            {"GolfSticks", "Balls", "Ball", "Trajectory", "Shot", "Control"});
        // Ground whose top is where the start platform's top is: the ball is authored there.
        scene["objects"].push_back({{"name", "Ground"},
                                    {"position", {0, 5.5, 0}},
                                    {"scale", {4, 1, 4}},
                                    {"components", {{{"type", "BoxCollider"}}}}});
        // The scene keeps the control off until a game begins; the game starter switches it on.
        for (auto& o : scene["objects"])
            if (o["name"] == "Control") o["active"] = true;
        content::SceneLoader::FromText(scene.dump(), "the shot part of the scene")
            .LoadInto(ctx.engine());
        ctx.Frames(1);
    }
    // Looked up at each call, so it needs the scene that SetUp loads and a pivot assigned in the
    // authored data.
    platform::SceneObject& Pivot() { return *ctx.Find<game::GolfStickAnimation>()->stick; }
};

/// The meshes of a model, child by child.
std::multiset<std::string> Shapes(const nlohmann::json& model) {
    // A multiset keeps repeats, so a model with two boxes differs from one with a single box. Only
    // direct children are read, and each of their components needs a text "mesh".
    std::multiset<std::string> out;
    for (const auto& child : model["children"])
        for (const auto& c : child["components"]) out.insert(c["mesh"].get<std::string>());
    return out;
}

TEST_F(ShotFragmentsTest, ThreeDistinctSticksWithLongerPreviewsForBetterOnes) {
    auto* holder = ctx.Find<game::GolfStickDataHolder>();
    std::vector<int> counts;
    // Models built from the same meshes collapse into one entry, so three entries at the end mean
    // that all three differ.
    std::set<std::multiset<std::string>> models;
    const std::set<std::string> generated{"cylinder", "box", "sphere", "cone"};
    for (game::GolfSticksName name : {game::GolfSticksName::Simple, game::GolfSticksName::Medium,
                                      game::GolfSticksName::Ultra}) {
        holder->SetCurrentStick(name);
        counts.push_back(holder->CurrentStick().StickSettings().trajectoryPointsCount);
        const nlohmann::json& model = scene["prefabs"][holder->CurrentStick().Stick().name()];
        models.insert(Shapes(model));
        for (const std::string& shape : Shapes(model)) EXPECT_TRUE(generated.count(shape)) << shape;
    }
    // The order is Simple, Medium, Ultra, so this fixes both the counts and that they grow.
    EXPECT_EQ(counts, (std::vector<int>{12, 18, 26}));
    EXPECT_EQ(models.size(), 3u);
}

TEST_F(ShotFragmentsTest, ADownwardDragShootsTheBallForward) {
    ctx.Simulate(0.5);  // the ball settles on the ground
    auto* ball = ctx.Find<game::Ball>();
    const glm::vec3 rest = ball->object().position();
    ASSERT_EQ(Pivot().ChildCount(), 1u);
    EXPECT_EQ(Pivot().Child(0)->name(), "StickSimple");

    ctx.Down(540, 1200);
    ctx.Frames(1);
    ctx.Move(540, 900);
    ctx.Frames(1);
    // Twelve points reach 1.1 s ahead. From a ball resting above height 6 and thrown upwards the
    // path is still over 0 by then, so the stick's length sets the count, not the landing.
    EXPECT_EQ(ctx.Find<platform::LineRenderer>()->positionCount(), 12);
    ctx.Up(540, 900);
    // This second includes the swing before the launch, so the ball has well under a second of
    // flight to gain the 2 units checked below.
    ctx.Simulate(1.0);
    EXPECT_EQ(ctx.Find<game::Control>()->shots(), 1);
    // Exactly one sound in the whole run: settling on the ground must not play any.
    EXPECT_EQ(ctx.played().size(), 1u);
    EXPECT_GT(ball->object().position().z, rest.z + 2.0f);
    EXPECT_EQ(ctx.Errors(), std::vector<std::string>{});
}

TEST_F(ShotFragmentsTest, ChoosingUltraSwapsTheModelAndLengthensThePreview) {
    ctx.Find<game::GolfStickDataHolder>()->SetCurrentStick(game::GolfSticksName::Ultra);
    // The frame lets the replaced model go, so that the pivot has a single child.
    ctx.Frames(1);
    ASSERT_EQ(Pivot().ChildCount(), 1u);
    EXPECT_EQ(Pivot().Child(0)->name(), "StickUltra");
    EXPECT_EQ(ctx.Find<game::Trajectory>()->length, 26);
}

}  // namespace
}  // namespace shot_fragments_test
