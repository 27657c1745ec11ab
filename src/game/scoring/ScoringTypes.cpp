#include "game/scoring/ScoringTypes.h"

#include "game/scoring/MoneyKeeper.h"
#include "game/scoring/ScoreSystemTracker.h"
#include "game/scoring/ScoresCalculator.h"
#include "game/scoring/TimeMultiplayerPresenter.h"
#include "platform/scene/TypeInfo.h"

namespace game {

void AddScoringTypes(std::vector<platform::TypeInfo>& types) {
    types.push_back(platform::DescribeType<ScoreSystemTracker>());
    types.push_back(platform::DescribeType<MoneyKeeper>());
    types.push_back(platform::DescribeType<ScoresCalculator>());
    types.push_back(platform::DescribeType<TimeMultiplayerPresenter>());
}

}  // namespace game
