#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "content/ComponentRegistry.h"
#include "content/LoadError.h"
#include "content/LoaderProbe.h"
#include "content/StartupOrder.h"
#include "game/adverts/CoinMultiplierAd.h"
#include "game/collection/GolfStickDataHolder.h"
#include "game/course/Difficulty.h"
#include "game/course/EventQueueController.h"
#include "game/course/LevelManager.h"
#include "game/course/MultiplierJumpBonus.h"
#include "game/course/PlatformQueue.h"
#include "game/course/PlatformSpawner.h"
#include "game/game_flow/GameController.h"
#include "game/scoring/ScoresCalculator.h"
#include "game/scoring/TimeMultiplierPresenter.h"
#include "game/shot/Ball.h"
#include "platform/scene/TypeInfo.h"
#include "support/GameTestContext.h"
#include "support/SceneFixture.h"

namespace component_registry_test {
namespace {

using content::ComponentRegistry;
using content::StartupOrder;

/// A base laid out before the component part of MixedProbe (it has a table of
/// its own, so it comes first), so the component sits at an offset inside it.
struct Padding {
    // The virtual destructor is what gives this base its table. Without it a compiler may put the
    // component base at offset zero, and the address check in the test would fail.
    virtual ~Padding() = default;
    // These stand before `padded` and are not described as a field, so a write at a wrong offset
    // can be seen in them.
    double filler[3] = {};
    int padded = 0;
};

/// A component base whose fields and operation every type deriving from it shares.
class ReachProbe : public platform::Component {
public:
    float reach = 0.0f;
    int bumps = 0;
    void Bump() { ++bumps; }
};

/// Fields from a plain base, a component base and its own, a checked count, a
/// custom setter and an inherited operation.
class MixedProbe : public Padding, public ReachProbe {
public:
    SKYPUTT_COMPONENT(MixedProbe)
    int own = 0;
    std::string word;
    // Member pointers from both bases and the class itself go into one description. The range
    // includes both ends, 0 and 9, and the custom setter turns "fore" into "fore!", which shows
    // that it ran in place of a plain assignment.
    static void Describe(platform::TypeBuilder<MixedProbe>& t) {
        t.Field("padded", &Padding::padded)
            .Field("reach", &ReachProbe::reach)
            .Field("own", &MixedProbe::own, platform::IntRange{0, 9})
            .Custom("shout", [](MixedProbe& m,
                                const platform::FieldSource& s) { m.word = s.AsString() + "!"; })
            .Operation("Bump", &ReachProbe::Bump);
    }
};

// Builds a new registry on each call, starting from the game's types. It is filled first and
// handed out as const.
std::shared_ptr<const ComponentRegistry> MixedRegistry() {
    auto registry = std::make_shared<ComponentRegistry>(ComponentRegistry::GameTypes());
    registry->Add(platform::DescribeType<MixedProbe>());
    return registry;
}

// `fields` is raw JSON placed after the type and its comma, so it must hold at least one field:
// "own": 10 makes {"type": "MixedProbe", "own": 10}.
std::string MixedScene(const std::string& fields) {
    return R"({"objects": [{"name": "M", "components": [{"type": "MixedProbe", )" + fields +
           "}]}]}";
}

TEST(ComponentRegistry, KnowsTheRuntimeTypes) {
    auto game = ComponentRegistry::Game();
    for (const char* name :
         {"Rigidbody", "BoxCollider", "Camera", "DirectionalLight", "Canvas", "Button"})
        EXPECT_NE(game->Find(name), nullptr) << name;
    // An unknown name is answered with null, not an exception.
    EXPECT_EQ(game->Find("Nope"), nullptr);
}

TEST(ComponentRegistry, FindsOperationsByTypeDotName) {
    auto registry = probe::Registry();
    struct Case {
        const char* name;
        bool type;
        bool call;
    };
    // Type and call are reported separately: "LoaderProbe.Kick" finds the type but no operation,
    // while a name without a dot finds neither, even if it is a known type.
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
    // The second Add of a name throws, so building a registry from the game's whole list without a
    // throw shows that the list has no repeats.
    EXPECT_THROW(registry.Add(platform::DescribeType<probe::LoaderProbe>()), std::logic_error);
    EXPECT_NO_THROW(ComponentRegistry(ComponentRegistry::GameTypes()))
        << "the game lists every type once";
}

TEST(ComponentRegistry, SetsEveryKindOfFieldWhereverItsClassSitsInTheComponent) {
    const auto registry = MixedRegistry();  // the operation below points into it
    support::GameTestContext game;
    support::LoadSceneJson(
        game, MixedScene(R"("padded": 7, "reach": 2.5, "own": 3, "shout": "fore")"), registry);
    auto* m = game.scene().Find("M")->GetComponent<MixedProbe>();
    ASSERT_NE(m, nullptr);
    // Confirms the premise of the test: the component part does not start where the object starts.
    // The casts to void* are needed because comparing the typed pointers would convert one to the
    // other and find them equal.
    ASSERT_NE(static_cast<void*>(m), static_cast<void*>(static_cast<platform::Component*>(m)));
    EXPECT_EQ(m->padded, 7);
    EXPECT_FLOAT_EQ(m->reach, 2.5f);
    EXPECT_EQ(m->own, 3);
    EXPECT_EQ(m->word, "fore!");
    EXPECT_EQ(m->filler[0], 0.0) << "the plain base's other members are untouched";

    auto op = registry->FindOperation("MixedProbe.Bump");
    ASSERT_NE(op.call, nullptr);
    (*op.call)(*m);
    (*op.call)(*m);
    EXPECT_EQ(m->bumps, 2);
}

/// A class named in plain words whose scene name stays as the scene files spell it.
class RenamedProbe : public platform::Component {
public:
    SKYPUTT_COMPONENT(RenamedProbe, "RenamdProbe")
    int count = 0;
    void Bump() { ++count; }
    static void Describe(platform::TypeBuilder<RenamedProbe>& t) {
        t.Field("countt", &RenamedProbe::count).Operation("Bumpp", &RenamedProbe::Bump);
    }
};

TEST(ComponentRegistry, FindsARenamedClassByItsSceneNameOnly) {
    auto registry = std::make_shared<ComponentRegistry>(ComponentRegistry::GameTypes());
    registry->Add(platform::DescribeType<RenamedProbe>());
    EXPECT_EQ(registry->Find("RenamedProbe"), nullptr) << "the class name is not a scene name";
    ASSERT_NE(registry->Find("RenamdProbe"), nullptr);
    support::GameTestContext game;
    support::LoadSceneJson(
        game,
        R"({"objects": [{"name": "R", "components": [{"type": "RenamdProbe", "countt": 4}]}]})",
        registry);
    auto* r = game.scene().Find("R")->GetComponent<RenamedProbe>();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->count, 4);
    EXPECT_STREQ(r->TypeName(), "RenamdProbe") << "the log names it as the scene does";
    auto op = registry->FindOperation("RenamdProbe.Bumpp");
    ASSERT_NE(op.call, nullptr);
    (*op.call)(*r);
    EXPECT_EQ(r->count, 5);
}

TEST(ComponentRegistry, TheGamesRenamedClassesKeepTheSceneFilesNames) {
    struct Case {
        const char* sceneName;
        const char* typeName;
    };
    const Case cases[] = {
        {"TimeMultiplayerPresenter", game::TimeMultiplierPresenter::kTypeName},
        {"CoinMultiplayerAd", game::CoinMultiplierAd::kTypeName},
        {"MultiplayerJumpBonus", game::MultiplierJumpBonus::kTypeName},
    };
    auto registry = ComponentRegistry::Game();
    for (const Case& c : cases) {
        EXPECT_STREQ(c.typeName, c.sceneName);
        EXPECT_NE(registry->Find(c.sceneName), nullptr) << c.sceneName;
    }
    EXPECT_EQ(StartupOrder::RankOf("MultiplayerJumpBonus"),
              StartupOrder::RankOf<game::MultiplierJumpBonus>());
    EXPECT_NE(StartupOrder::RankOf("MultiplayerJumpBonus"), StartupOrder::kMiddle);
}

TEST(ComponentRegistry, ACheckedCountOutsideItsRangeIsALoadError) {
    // The values just outside either end of 0 to 9.
    for (const char* value : {"-1", "10"}) {
        support::GameTestContext game;
        try {
            support::LoadSceneJson(game, MixedScene(std::string(R"("own": )") + value),
                                   MixedRegistry());
            ADD_FAILURE() << value << " loaded";
        } catch (const content::LoadError& e) {
            EXPECT_NE(std::string(e.what()).find("a whole number from 0 to 9"), std::string::npos)
                << e.what();
        }
    }
}

TEST(StartupOrder, StartsTheCourseAndScoringBeforeEverythingAndTheControllerLast) {
    const char* order[] = {
        game::PlatformSpawner::kTypeName,      game::Difficulty::kTypeName,
        game::ScoresCalculator::kTypeName,     game::MultiplierJumpBonus::kTypeName,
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
