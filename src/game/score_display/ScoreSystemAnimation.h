#pragma once
#include <vector>

#include "platform/core/Ref.h"
#include "platform/scene/Component.h"

namespace platform {
class SpriteRenderer;
class TextLabel;
}  // namespace platform

namespace game {

/// Sits on a platform and fades its target picture and score labels out once
/// the ball has landed there.
class ScoreSystemAnimation : public platform::Component {
public:
    SKYPUTT_COMPONENT(ScoreSystemAnimation)

    /// Fades the target from opaque to clear over 1 s. Called by the platform's
    /// landing animation.
    void PlayFadeAnimation();
    /// Colours the target picture and every label white with opacity `value`.
    void FadeValues(float value);

    static void Describe(platform::TypeBuilder<ScoreSystemAnimation>& t);

    /// The platform's target picture.
    platform::Ref<platform::SpriteRenderer> aim;
    /// The platform's score labels.
    std::vector<platform::Ref<platform::TextLabel>> scoreTextBoxes;
};

}  // namespace game
