/*
 * Appends the descriptions of three scoring components to the caller's list, leaving the entries
 * already there in place and in order.
 */
#include "scoring/ScoringTypes.h"

#include "scoring/MoneyKeeper.h"
#include "scoring/ScoreSystemTracker.h"
#include "scoring/ScoresCalculator.h"

namespace game {

void AddScoringTypes(std::vector<platform::TypeInfo>& types) {
    types.push_back(platform::DescribeType<ScoreSystemTracker>());
    types.push_back(platform::DescribeType<MoneyKeeper>());
    types.push_back(platform::DescribeType<ScoresCalculator>());
}

}  // namespace game
