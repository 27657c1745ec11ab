#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "content/ComponentRegistry.h"
#include "content/LoaderProbe.h"
#include "content/StartupOrder.h"
#include "game/collection/GolfStickDataHolder.h"
#include "game/course/Difficulty.h"
#include "game/course/EventQueueController.h"
#include "game/course/LevelManager.h"
#include "game/course/MultiplayerJumpBonus.h"
#include "game/course/PlatformQueue.h"
#include "game/course/PlatformSpawner.h"
#include "game/game_flow/GameController.h"
#include "game/scoring/ScoresCalculator.h"
#include "game/shot/Ball.h"

namespace component_registry_test {
namespace {

using content::ComponentRegistry;
using content::StartupOrder;

TEST(ComponentRegistry, KnowsTheRuntimeTypes) {
    auto game = ComponentRegistry::Game();
    for (const char* name :
         {"Rigidbody", "BoxCollider", "Camera", "DirectionalLight", "Canvas", "Button"})
        EXPECT_NE(game->Find(name), nullptr) << name;
    EXPECT_EQ(game->Find("Nope"), nullptr);
}

TEST(ComponentRegistry, FindsOperationsByTypeDotName) {
    auto registry = probe::Registry();
    struct Case {
        const char* name;
        bool type;
        bool call;
    };
    const Case cases[] = {
        {"LoaderProbe.Poke", true, true}, {"LoaderProbe.Kick", true, false},
        {"Nobody.Poke", false, false},    {"LoaderProbe", false, false},
        {".Poke", false, false},          {"LoaderProbe.", true, false},
    };
    for (const Case& c : cases) {
        auto op = registry->FindOperation(c.name);
        EXPECT_EQ(op.type != nullptr, c.type) << c.name;
        EXPECT_EQ(op.call != nullptr, c.call) << c.name;
    }
}

TEST(ComponentRegistry, RefusesATypeTwice) {
    ComponentRegistry registry;
    registry.Add(platform::DescribeType<probe::LoaderProbe>());
    EXPECT_THROW(registry.Add(platform::DescribeType<probe::LoaderProbe>()), std::logic_error);
    EXPECT_NO_THROW(ComponentRegistry(ComponentRegistry::GameTypes()))
        << "the game lists every type once";
}

TEST(StartupOrder, StartsTheCourseAndScoringBeforeEverythingAndTheControllerLast) {
    const char* order[] = {
        game::PlatformSpawner::kTypeName,      game::Difficulty::kTypeName,
        game::ScoresCalculator::kTypeName,     game::MultiplayerJumpBonus::kTypeName,
        game::EventQueueController::kTypeName, game::PlatformQueue::kTypeName,
        game::LevelManager::kTypeName,         game::GolfStickDataHolder::kTypeName};
    for (size_t i = 1; i < std::size(order); ++i)
        EXPECT_LT(StartupOrder::RankOf(order[i - 1]), StartupOrder::RankOf(order[i])) << order[i];
    const int ball = StartupOrder::RankOf<game::Ball>();
    EXPECT_LT(StartupOrder::RankOf(order[std::size(order) - 1]), ball);
    EXPECT_EQ(ball, StartupOrder::kMiddle);
    EXPECT_LT(ball, StartupOrder::RankOf<game::GameController>());
}

}  // namespace
}  // namespace component_registry_test
