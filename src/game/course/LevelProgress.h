#pragma once
#include "platform/core/Ref.h"
#include "platform/scene/Component.h"

namespace platform {
class Image;
}  // namespace platform

namespace game {

class Ball;
class LevelManager;

/// The story screen's bar of progress toward the current level's finish
/// platform: the ball's z over the finish platform's z.
class LevelProgress : public platform::Component {
public:
    SKYPUTT_COMPONENT(LevelProgress)

    /// Authored: the ball, the level manager and the bar.
    platform::Ref<Ball> _ball;
    platform::Ref<LevelManager> _levelManager;
    platform::Ref<platform::Image> bar;
    /// World z of the current level's finish platform.
    float _finishPositionZ = 0.0f;

    /// Reads where the finish lies.
    void Start() override;
    /// The bar follows the ball (the image keeps the fill within 0..1).
    void Update() override;

    static void Describe(platform::TypeBuilder<LevelProgress>& t);
};

}  // namespace game
