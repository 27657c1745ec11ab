#include "game/scoring/ScoringTypes.h"

#include "game/scoring/MoneyKeeper.h"
#include "game/scoring/ScoreSystemTracker.h"
#include "game/scoring/ScoresCalculator.h"
#include "game/scoring/TimeMultiplierPresenter.h"
#include "platform/scene/TypeInfo.h"

namespace game {

void AddScoringTypes(std::vector<platform::TypeInfo>& types) {
    platform::AddType<ScoreSystemTracker>(types);
    platform::AddType<MoneyKeeper>(types);
    platform::AddType<ScoresCalculator>(types);
    platform::AddType<TimeMultiplierPresenter>(types);
}

}  // namespace game
