#pragma once
#include "platform/core/Ref.h"
#include "platform/scene/Component.h"

namespace platform {
class Button;
class Image;
class RectTransform;
}  // namespace platform

namespace game {

class TotalScorePresenter;

/// Animates the end-of-game panel in when it is first shown: the backdrops and
/// labels fade in, the title pops and shakes, the buttons pulse and the upper
/// part drops into place (with motion reduced: the fades and a plain slide).
///
/// Both buttons stop being interactable once continue is pressed: the restart
/// follows a second later, and a second tap in between would pay the game
/// twice or start an advert that plays on into the next game.
class EndGamePanel : public platform::Component {
public:
    SKYPUTT_COMPONENT(EndGamePanel)

    platform::Ref<platform::Image> panelToFade;       ///< backdrop, tinted white
    platform::Ref<platform::Image> panelToFade2;      ///< second backdrop, tinted black
    platform::Ref<platform::RectTransform> topPanel;  ///< drops to anchored y 0
    platform::Ref<platform::Image> WINText;           ///< the title picture
    platform::Ref<game::TotalScorePresenter> totalScorePresenter;
    platform::Ref<platform::Button> rewardButton;    ///< the reward-multiplier advert
    platform::Ref<platform::Button> continueButton;  ///< credits the coins and restarts

    /// The panel was shown for the first time: the entrance plays and the
    /// continue button is guarded.
    void Start() override;
    /// The entrance; all tweens start at once.
    void InitAnimation();
    /// Backdrops at 0.4 x and 0.35 x `value`, the labels at `value`.
    void SetAlpha(float value);

    static void Describe(platform::TypeBuilder<EndGamePanel>& t);

private:
    void OnContinuePressed();
};

}  // namespace game
