#include "game/score_display/ScoreDisplayTypes.h"

#include "game/score_display/EndGamePanel.h"
#include "game/score_display/ScoreSystemAnimation.h"
#include "game/score_display/ScoresPresenter.h"
#include "game/score_display/TotalScorePresenter.h"
#include "platform/scene/TypeInfo.h"

namespace game {

void AddScoreDisplayTypes(std::vector<platform::TypeInfo>& types) {
    types.push_back(platform::DescribeType<ScoresPresenter>());
    types.push_back(platform::DescribeType<ScoreSystemAnimation>());
    types.push_back(platform::DescribeType<TotalScorePresenter>());
    types.push_back(platform::DescribeType<EndGamePanel>());
}

}  // namespace game
