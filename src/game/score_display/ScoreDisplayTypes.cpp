/*
 * Appends the score display's component types to the caller's list, one AddType call for each; a
 * new component of this group needs its include and a call here.
 */
#include "game/score_display/ScoreDisplayTypes.h"

#include "game/score_display/EndGamePanel.h"
#include "game/score_display/ScoreSystemAnimation.h"
#include "game/score_display/ScoresPresenter.h"
#include "game/score_display/TotalScorePresenter.h"
#include "platform/scene/TypeInfo.h"

namespace game {

void AddScoreDisplayTypes(std::vector<platform::TypeInfo>& types) {
    platform::AddType<ScoresPresenter>(types);
    platform::AddType<ScoreSystemAnimation>(types);
    platform::AddType<TotalScorePresenter>(types);
    platform::AddType<EndGamePanel>(types);
}

}  // namespace game
