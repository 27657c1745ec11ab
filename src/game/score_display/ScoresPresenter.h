#pragma once
#include <cstdint>
#include <string>

#include "platform/core/Ref.h"
#include "platform/scene/Component.h"

namespace platform {
class Text;
}  // namespace platform

namespace game {

/// The play screen's score labels: the points of each scored landing, which fly
/// in, pulse and fly out, and the game's running total, which counts up. With
/// motion reduced the points glide without overshoot and neither label pulses.
/// It only animates; the score state lives in ScoresCalculator.
class ScoresPresenter : public platform::Component {
public:
    SKYPUTT_COMPONENT(ScoresPresenter)

    /// Shows a landing's points exactly as handed over ("100", "50 * 4") and plays
    /// the landing animation. Called by ScoresCalculator.AddScore.
    void UpdateTextBox(const std::string& textScore);
    /// Counts the total label up from the number it shows now to `allPoints`
    /// over 1 s. The count is kept in whole numbers of its own: nothing is
    /// rounded to a float's 24 bits near the 32-bit limit, and the label's text
    /// is read only once, leniently, for the scene's starting number.
    void UpdateAllPointsTextBox(int allPoints);
    /// Writes `value` to the total label as the nearest whole number.
    void ShowNumbers(float value);
    /// Writes `value` to the total label, exactly.
    void ShowTotal(int64_t value);
    /// Font size of the total label.
    void SetTextScale(float value);
    /// Font size of the landing label.
    void SetTextScale2(float value);

    static void Describe(platform::TypeBuilder<ScoresPresenter>& t);

    /// The landing's points label.
    platform::Ref<platform::Text> textBox;
    /// The game's total label; the scene gives it the text 0.
    platform::Ref<platform::Text> allScoresTextBox;

private:
    void AnimateTextBoxes();
    /// The number the total label shows: its authored text at first (0 when
    /// that is not a whole number), then what the count last wrote.
    int64_t ShownTotal();

    int64_t _shownTotal = 0;
    bool _shownKnown = false;
};

}  // namespace game
