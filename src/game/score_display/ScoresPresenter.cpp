#include "game/score_display/ScoresPresenter.h"

#include <charconv>
#include <cmath>
#include <system_error>

#include "game/common/ReducedMotion.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Tweens.h"
#include "platform/scene/TypeInfo.h"
#include "platform/ui/Text.h"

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
    // Calm motion: the text glides in and out without the springy overshoot and
    // the punch, on the same timing.
    const bool calm = MotionReduced(store());
    const platform::Ease glide = calm ? platform::Ease::OutQuad : platform::Ease::OutElastic;
    tweens().LocalMoveY(label, 550.0f, 1.0f).SetEase(glide);
    // The pulse is bound to the presenter, so the cancel above leaves it running.
    if (!calm)
        tweens()
            .Float(&object(), 200.0f, 220.0f, 1.0f, [this](float v) { SetTextScale2(v); })
            .SetEase(platform::Ease::Punch)
            .SetDelay(0.3f);
    tweens().Scale(label, 0.0f, 1.0f).SetEase(platform::Ease::InExpo).SetDelay(2.0f);
    platform::SceneObject* labelObject = &label;
    tweens()
        .LocalMoveY(label, -800.0f, 1.0f)
        .SetEase(glide)
        .SetDelay(2.0f)
        .OnComplete([labelObject] { labelObject->localScale = glm::vec3(0.0f); });
}

void ScoresPresenter::UpdateAllPointsTextBox(int allPoints) {
    platform::SceneObject& label = allScoresTextBox->object();
    tweens().Kill(&label);
    const int64_t from = ShownTotal();
    const int64_t to = allPoints;
    float size = allScoresTextBox->fontSize;
    // Free-standing on purpose: an earlier count-up runs on beside this one, and
    // the later one, ending last, leaves the final total. The value is worked
    // out in doubles from the progress, which hold every 32-bit total exactly.
    tweens()
        .Run(nullptr, 1.0f, nullptr,
             [this, from, to](float p) {
                 const double value = static_cast<double>(from) +
                                      static_cast<double>(to - from) * static_cast<double>(p);
                 ShowTotal(p >= 1.0f ? to : std::llround(value));
             })
        .SetEase(platform::Ease::InQuad);
    if (MotionReduced(store())) return;
    tweens()
        .Float(nullptr, size, size * 1.2f, 1.0f, [this](float v) { SetTextScale(v); })
        .SetEase(platform::Ease::Punch);
}

void ScoresPresenter::ShowNumbers(float value) {
    ShowTotal(std::llround(static_cast<double>(value)));
}

void ScoresPresenter::ShowTotal(int64_t value) {
    _shownTotal = value;
    _shownKnown = true;
    allScoresTextBox->text = std::to_string(value);
}

int64_t ScoresPresenter::ShownTotal() {
    if (!_shownKnown) {
        const std::string& text = allScoresTextBox->text;
        int64_t parsed = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
        _shownTotal = (error == std::errc() && end == text.data() + text.size()) ? parsed : 0;
        _shownKnown = true;
    }
    return _shownTotal;
}

void ScoresPresenter::SetTextScale(float value) {
    allScoresTextBox->fontSize = value;
}

void ScoresPresenter::SetTextScale2(float value) {
    textBox->fontSize = value;
}

}  // namespace game
