#include "content/StartupOrder.h"

#include <array>
#include <string_view>

#include "game/collection/GolfStickDataHolder.h"
#include "game/course/Difficulty.h"
#include "game/course/EventQueueController.h"
#include "game/course/LevelManager.h"
#include "game/course/MultiplierJumpBonus.h"
#include "game/course/PlatformQueue.h"
#include "game/course/PlatformSpawner.h"
#include "game/game_flow/GameController.h"
#include "game/scoring/ScoresCalculator.h"

namespace content {

namespace {

struct Row {
    std::string_view type;
    int rank;
};

// A row names its type, not the type's text, so renaming a class breaks this
// table's build instead of quietly sending the class to the middle rank.
template <class T>
constexpr Row RankFor(int rank) {
    return {T::kTypeName, rank};
}

// Why this order: a story restart begins a game inside GameController's own
// Start, and beginning a game reaches the platform queue (which builds its
// strategies on the spawner and the difficulty), the score hub, the jump bonus
// markers, the landing-event hub, the level manager and the stick holder (the
// preview reads the current stick). Each of those must have found its
// collaborators and subscribed first, so they start in this order, then every
// other type, and GameController last.
constexpr std::array kRanks{
    RankFor<game::PlatformSpawner>(-90),      RankFor<game::Difficulty>(-80),
    RankFor<game::ScoresCalculator>(-70),     RankFor<game::MultiplierJumpBonus>(-60),
    RankFor<game::EventQueueController>(-50), RankFor<game::PlatformQueue>(-40),
    RankFor<game::LevelManager>(-30),         RankFor<game::GolfStickDataHolder>(-20),
    RankFor<game::GameController>(100),
};

}  // namespace

int StartupOrder::RankOf(std::string_view typeName) {
    for (const auto& [type, rank] : kRanks)
        if (type == typeName) return rank;
    return kMiddle;
}

void StartupOrder::Apply(platform::Component& component) {
    component.startOrder = RankOf(component.TypeName());
}

}  // namespace content
