#include "game/score_display/EndGamePanel.h"

#include "game/common/ReducedMotion.h"
#include "game/score_display/TotalScorePresenter.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Tweens.h"
#include "platform/scene/TypeInfo.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace game {

void EndGamePanel::Describe(platform::TypeBuilder<EndGamePanel>& t) {
    t.Field("panelToFade", &EndGamePanel::panelToFade)
        .Field("panelToFade2", &EndGamePanel::panelToFade2)
        .Field("topPanel", &EndGamePanel::topPanel)
        .Field("WINText", &EndGamePanel::WINText)
        .Field("totalScorePresenter", &EndGamePanel::totalScorePresenter)
        .Field("rewardButton", &EndGamePanel::rewardButton)
        .Field("continueButton", &EndGamePanel::continueButton);
}

void EndGamePanel::Start() {
    if (platform::Button* button = continueButton.get())
        button->onClick.Add(this, &EndGamePanel::OnContinuePressed);
    InitAnimation();
}

void EndGamePanel::OnContinuePressed() {
    // Start attaches this handler only when the button reference is set, hence no test here, while
    // the reward button gets its own.
    continueButton->interactable = false;
    // An advert started in the second before the restart would play on into
    // the next game.
    if (platform::Button* reward = rewardButton.get()) reward->interactable = false;
}

void EndGamePanel::InitAnimation() {
    platform::Tweens& t = tweens();
    t.Float(&object(), 0.0f, 1.0f, 2.0f, [this](float v) { SetAlpha(v); });
    if (MotionReduced(store())) {
        // Calm motion: the win text and the buttons stand at their size, and the
        // top panel slides down without bouncing.
        WINText->object().localScale = glm::vec3(1.0f);
        t.LocalMoveY(topPanel->object(), 0.0f, 1.2f).SetEase(platform::Ease::OutQuad);
        return;
    }
    t.Scale(WINText->object(), 1.0f, 1.0f).SetEase(platform::Ease::OutElastic);
    t.Scale(WINText->object(), 1.4f, 2.0f)
        .SetEase(platform::Ease::Shake)
        .SetLoops(-1, platform::LoopType::PingPong);
    t.Scale(rewardButton->object(), 2.2f, 2.0f).SetLoops(-1, platform::LoopType::PingPong);
    t.Scale(continueButton->object(), 1.2f, 4.3f).SetLoops(-1, platform::LoopType::PingPong);
    t.LocalMoveY(topPanel->object(), 0.0f, 1.2f).SetEase(platform::Ease::OutBounce);
}

void EndGamePanel::SetAlpha(float value) {
    // The factors cap the opacity so the backdrops stay see-through: a value of 0.5 gives 0.2 here
    // and 0.175 below, and 1 gives the full 0.4 and 0.35.
    panelToFade->color = {1.0f, 1.0f, 1.0f, 0.4f * value};
    panelToFade2->color = {0.0f, 0.0f, 0.0f, 0.35f * value};
    totalScorePresenter->SetAlpha(value);
}

}  // namespace game
