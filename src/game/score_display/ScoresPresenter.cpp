#include "game/score_display/ScoresPresenter.h"

#include <cmath>

#include "platform/tween/Tweens.h"

namespace game {

void ScoresPresenter::Describe(platform::TypeBuilder<ScoresPresenter>& t) {
    t.Field("textBox", &ScoresPresenter::textBox)
        .Field("allScoresTextBox", &ScoresPresenter::allScoresTextBox);
}

void ScoresPresenter::UpdateTextBox(const std::string& textScore) {
    textBox->text = textScore;
    AnimateTextBoxes();
}

void ScoresPresenter::AnimateTextBoxes() {
    platform::SceneObject& label = textBox->object();
    // A landing within the last two seconds is cut short and starts again from
    // wherever the label is now.
    tweens().Kill(&label);
    label.localScale = glm::vec3(1.0f);
    tweens().LocalMoveY(label, 550.0f, 1.0f).SetEase(platform::Ease::OutElastic);
    // The pulse is bound to the presenter, so the cancel above leaves it running.
    tweens()
        .Float(&object(), 200.0f, 220.0f, 1.0f, [this](float v) { SetTextScale2(v); })
        .SetEase(platform::Ease::Punch)
        .SetDelay(0.3f);
    tweens().Scale(label, 0.0f, 1.0f).SetEase(platform::Ease::InExpo).SetDelay(2.0f);
    platform::SceneObject* labelObject = &label;
    tweens()
        .LocalMoveY(label, -800.0f, 1.0f)
        .SetEase(platform::Ease::OutElastic)
        .SetDelay(2.0f)
        .OnComplete([labelObject] { labelObject->localScale = glm::vec3(0.0f); });
}

void ScoresPresenter::UpdateAllPointsTextBox(int allPoints) {
    platform::SceneObject& label = allScoresTextBox->object();
    tweens().Kill(&label);
    float from = static_cast<float>(std::stoi(allScoresTextBox->text));
    float size = allScoresTextBox->fontSize;
    // Free-standing on purpose: an earlier count-up runs on beside this one, and
    // the later one, ending last, leaves the final total.
    tweens()
        .Float(nullptr, from, static_cast<float>(allPoints), 1.0f,
               [this](float v) { ShowNumbers(v); })
        .SetEase(platform::Ease::InQuad);
    tweens()
        .Float(nullptr, size, size * 1.2f, 1.0f, [this](float v) { SetTextScale(v); })
        .SetEase(platform::Ease::Punch);
}

void ScoresPresenter::ShowNumbers(float value) {
    allScoresTextBox->text = std::to_string(std::lround(value));
}

void ScoresPresenter::SetTextScale(float value) {
    allScoresTextBox->fontSize = value;
}

void ScoresPresenter::SetTextScale2(float value) {
    textBox->fontSize = value;
}

}  // namespace game
