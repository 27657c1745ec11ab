#pragma once
#include "platform/core/Ref.h"
#include "platform/scene/Component.h"

namespace game {

class Ball;
class GameController;

/// Ends the game when the ball falls below the course, in any state.
class LoseGame : public platform::Component {
public:
    SKYPUTT_COMPONENT(LoseGame)

    /// Below this height the ball has fallen.
    static constexpr float kFallHeight = -10.0f;

    platform::Ref<Ball> _ball;
    platform::Ref<game::GameController> _gameController;

    /// Every frame: a ball below -10 is stopped and the state becomes Lose,
    /// once, until the state changes again.
    void Update() override;

    static void Describe(platform::TypeBuilder<LoseGame>& t);
};

}  // namespace game
