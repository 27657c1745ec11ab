#include "content/StartupOrder.h"

#include <array>
#include <string_view>
#include <utility>

namespace content {

namespace {

// Why this order: a story restart begins a game inside GameController's own
// Start, and beginning a game reaches the platform queue (which builds its
// strategies on the spawner and the difficulty), the score hub, the jump bonus
// markers, the landing-event hub, the level manager and the stick holder (the
// preview reads the current stick). Each of those must have found its
// collaborators and subscribed first, so they start in this order, then every
// other type, and GameController last.
constexpr std::array<std::pair<std::string_view, int>, 9> kRanks{{
    {"PlatformSpawner", -90},
    {"Difficulty", -80},
    {"ScoresCalculator", -70},
    {"MultiplayerJumpBonus", -60},
    {"EventQueueController", -50},
    {"PlatformQueue", -40},
    {"LevelManager", -30},
    {"GolfStickDataHolder", -20},
    {"GameController", 100},
}};

}  // namespace

int StartupOrder::RankOf(const std::string& typeName) {
    for (const auto& [name, rank] : kRanks)
        if (name == typeName) return rank;
    return kMiddle;
}

void StartupOrder::Apply(platform::Component& component) {
    component.startOrder = RankOf(component.TypeName());
}

}  // namespace content
