/*
 * Appends the descriptions of the two score display components to the caller's list, after
 * whatever it already holds.
 */
#include "score_display/ScoreDisplayTypes.h"

#include "score_display/ScoreSystemAnimation.h"
#include "score_display/ScoresPresenter.h"

namespace game {

void AddScoreDisplayTypes(std::vector<platform::TypeInfo>& types) {
    types.push_back(platform::DescribeType<ScoresPresenter>());
    types.push_back(platform::DescribeType<ScoreSystemAnimation>());
}

}  // namespace game
