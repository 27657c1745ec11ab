#pragma once
#include <string>

#include "platform/core/Ref.h"
#include "platform/scene/Component.h"
#include "platform/ui/Text.h"

namespace game {

/// The three labels of the end-of-game panel: the game's points, the reward
/// multiplier and their product.
class TotalScorePresenter : public platform::Component {
public:
    SKYPUTT_COMPONENT(TotalScorePresenter)

    /// The game's points.
    platform::Ref<platform::Text> score;
    /// x1 or x5; its object stays off until the reward is earned.
    platform::Ref<platform::Text> multiplier;
    /// Points times multiplier.
    platform::Ref<platform::Text> totalScore;

    void SetScore(const std::string& text) { score->text = text; }
    void SetMultiplier(const std::string& text) { multiplier->text = text; }
    void SetTotalScore(const std::string& text) { totalScore->text = text; }
    const std::string& Score() const { return score->text; }
    const std::string& Multiplier() const { return multiplier->text; }
    const std::string& TotalScore() const { return totalScore->text; }

    /// The reward was earned: the score label moves up, the multiplier shows.
    void ActivateMultiplier();
    /// All three labels white at opacity `value`.
    void SetAlpha(float value);

    static void Describe(platform::TypeBuilder<TotalScorePresenter>& t);
};

}  // namespace game
