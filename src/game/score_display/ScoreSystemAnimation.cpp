/*
 * Fades a platform's target picture and score labels together: one tween runs from 1 to 0 and
 * hands each step to FadeValues, which writes the same colour to them all.
 */
#include "game/score_display/ScoreSystemAnimation.h"

#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextLabel.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Tweens.h"
#include "platform/scene/TypeInfo.h"

namespace game {

void ScoreSystemAnimation::Describe(platform::TypeBuilder<ScoreSystemAnimation>& t) {
    t.Field("aim", &ScoreSystemAnimation::aim)
        .Field("scoreTextBoxes", &ScoreSystemAnimation::scoreTextBoxes);
}

void ScoreSystemAnimation::PlayFadeAnimation() {
    tweens().Float(&object(), 1.0f, 0.0f, 1.0f, [this](float v) { FadeValues(v); });
}

void ScoreSystemAnimation::FadeValues(float value) {
    // The whole colour is replaced, not just its opacity, so a tinted label turns white at the
    // first step.
    glm::vec4 faded(1.0f, 1.0f, 1.0f, value);
    aim->color = faded;
    for (auto& label : scoreTextBoxes) label->color = faded;
}

}  // namespace game
