#include "game/score_display/TotalScorePresenter.h"

#include "platform/scene/SceneObject.h"
#include "platform/scene/TypeInfo.h"
#include "platform/ui/Text.h"

namespace game {

void TotalScorePresenter::Describe(platform::TypeBuilder<TotalScorePresenter>& t) {
    t.Field("score", &TotalScorePresenter::score)
        .Field("multiplayer", &TotalScorePresenter::multiplier)
        .Field("totalScore", &TotalScorePresenter::totalScore);
}

void TotalScorePresenter::ActivateMultiplier() {
    score->object().localPosition = {0.0f, 150.0f, 0.0f};
    multiplier->object().SetActive(true);
}

void TotalScorePresenter::SetAlpha(float value) {
    const glm::vec4 white(1.0f, 1.0f, 1.0f, value);
    score->color = white;
    multiplier->color = white;
    totalScore->color = white;
}

}  // namespace game
