#pragma once
#include "platform/core/Ref.h"
#include "platform/scene/Component.h"

namespace game {

class Ball;
class GameController;
class PlatformQueue;

/// Puts a fallen ball back above the last platform it landed on, and the game
/// goes on from where it was (the revive advert's reward).
class Reviver : public platform::Component {
public:
    SKYPUTT_COMPONENT(Reviver)

    platform::Ref<PlatformQueue> _platformQueue;
    platform::Ref<Ball> _ball;
    platform::Ref<game::GameController> _gameController;

    /// The ball 10 above the last landed platform (or at (0, 10, 0) before the
    /// first landing), then the state becomes Resume.
    void Revive();

    static void Describe(platform::TypeBuilder<Reviver>& t);
};

}  // namespace game
