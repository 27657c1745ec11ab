#include "game/panels_audio/LosePanel.h"

#include "game/common/ReducedMotion.h"
#include "platform/core/Ref.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Tweens.h"
#include "platform/scene/TypeInfo.h"
#include "platform/ui/UiComponents.h"

namespace game {

void LosePanel::Describe(platform::TypeBuilder<LosePanel>& t) {
    t.Field("backPanel", &LosePanel::backPanel)
        .Field("tryAgain", &LosePanel::tryAgain)
        .Field("noThanks", &LosePanel::noThanks)
        .Field("noThanksPanel", &LosePanel::noThanksPanel)
        .Field("numbers", &LosePanel::numbers)
        .Field("Alive", &LosePanel::Alive);
}

void LosePanel::Start() {
    platform::Tweens& t = tweens();
    // The fades are numbers bound to the panel itself, so clearing the revive
    // button's tweens later leaves them alone.
    // The tint is white with a rising alpha, so each picture keeps the colour it
    // was drawn in (the backdrop a deep blue, the button its grey).
    FadeIn(*backPanel, 0.5f, platform::Ease::Linear);
    FadeIn(*noThanks, 1.0f, platform::Ease::InQuart);
    t.Scale(tryAgain->object(), 1.0f, 1.5f).SetEase(platform::Ease::OutBack);
    platform::SceneObject& alive = Alive->object();
    // Calm motion: the revive button grows in without overshoot and does not
    // pulse; it shrinks away on the same clock, which the offer's end hangs on.
    const bool calm = MotionReduced(store());
    t.Scale(alive, 1.0f, 1.0f).SetEase(calm ? platform::Ease::OutQuad : platform::Ease::OutBack);
    if (!calm) t.Scale(alive, 1.2f, 1.0f).SetDelay(1.1f).SetLoops(-1, platform::LoopType::PingPong);
    t.Scale(alive, 0.0f, 2.0f).SetDelay(3.3f).OnComplete([this] { OnAliveGone(); });
    AnimateNumbers();
}

void LosePanel::FadeIn(platform::Image& image, float alpha, platform::Ease ease) {
    // Keeps only red, green and blue; the authored alpha is dropped and replaced at each step.
    const glm::vec3 picture(image.color);
    platform::Ref<platform::Image> target(&image);
    tweens()
        .Float(&object(), 0.0f, 1.0f, 2.0f,
               [target, picture, alpha](float v) {
                   if (platform::Image* shown = target.get())
                       shown->color = glm::vec4(picture, alpha * v);
               })
        .SetEase(ease);
}

void LosePanel::AnimateNumbers() {
    platform::Tweens& t = tweens();
    // The second number (i = 1) pops in at 1.3 s, rises from 2.3 s and shrinks from 2.6 s to 3.6
    // s. A shorter list animates what it has.
    for (size_t i = 0; i < 3 && i < numbers.size(); ++i) {
        platform::SceneObject& number = numbers[i]->object();
        const float at = static_cast<float>(i);
        t.Scale(number, 1.0f, 1.0f).SetEase(platform::Ease::OutBack).SetDelay(at + 0.3f);
        t.LocalMoveY(number, number.localPosition.y + 400.0f, 1.0f)
            .SetEase(platform::Ease::OutBack)
            .SetDelay(at + 1.3f);
        t.Scale(number, 0.0f, 1.0f).SetEase(platform::Ease::InExpo).SetDelay(at + 1.6f);
    }
}

void LosePanel::OnAliveGone() {
    // The pulse has no end of its own, so it would go on scaling the button after the shrink.
    tweens().Kill(&Alive->object());
    platform::RectTransform* rect = noThanksPanel->object().GetComponent<platform::RectTransform>();
    if (!rect) return;
    tweens().Float(&object(), 440.0f, 1200.0f, 4.0f,
                   [rect](float height) { rect->size.y = height; });
}

}  // namespace game
