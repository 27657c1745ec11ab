#pragma once
#include <vector>

#include "platform/core/Ref.h"
#include "platform/scene/Component.h"
#include "platform/tween/Ease.h"

namespace platform {
class Button;
class Image;
}  // namespace platform

namespace game {

/// The story lose panel's entrance, all set going when it is first shown: the
/// backdrop darkens, the title and the revive button pop in, three numbers
/// count the revive offer down one second apart while the button pulses, then
/// the button shrinks away and the no-thanks panel grows in its place.
class LosePanel : public platform::Component {
public:
    SKYPUTT_COMPONENT(LosePanel)

    /// Authored images: the backdrop, the title, the no-thanks button's picture
    /// and the panel around it, and the countdown numbers (the first three).
    platform::Ref<platform::Image> backPanel;
    platform::Ref<platform::Image> tryAgain;
    platform::Ref<platform::Image> noThanks;
    platform::Ref<platform::Image> noThanksPanel;
    std::vector<platform::Ref<platform::Image>> numbers;
    /// The revive button (bound to the revive advert in the scene).
    platform::Ref<platform::Button> Alive;

    /// Starts every tween of the entrance at once.
    void Start() override;

    /// When the revive button has shrunk away: its own tweens end and the
    /// no-thanks panel grows.
    void OnAliveGone();

    static void Describe(platform::TypeBuilder<LosePanel>& t);

private:
    /// Fades `image` in to `alpha` over 2 s, bound to the panel's own object.
    void FadeIn(platform::Image& image, float alpha, platform::Ease ease);
    void AnimateNumbers();
};

}  // namespace game
