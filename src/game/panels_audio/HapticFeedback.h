#pragma once
#include "platform/core/Ref.h"
#include "platform/haptics/Haptics.h"
#include "platform/scene/Component.h"

namespace game {

class EventQueueController;
class GameController;
class Platform;

/// The game felt in the hand: a short buzz at every landing (a firmer one on
/// the centre ring), a longer one at a win and the longest at a fall, while the
/// vibration switch is on.
class HapticFeedback : public platform::Component {
public:
    SKYPUTT_COMPONENT(HapticFeedback)

    static constexpr platform::HapticPulse kLanding{0.4f, 0.02f};
    static constexpr platform::HapticPulse kCentreLanding{1.0f, 0.045f};
    static constexpr platform::HapticPulse kWin{0.7f, 0.12f};
    static constexpr platform::HapticPulse kFall{1.0f, 0.25f};
    /// The points of the centre ring.
    static constexpr int kCentreScores = 100;

    /// Authored: the landing-event hub and the controller whose game end is felt.
    platform::Ref<EventQueueController> _queue;
    platform::Ref<GameController> _controller;

    /// Listens to the hub's landings and the game end.
    void Start() override;
    void OnPlatformLand(Platform* landed);
    /// WinEvent: a story win, or the fall that ends an endless game.
    void OnWin();
    /// LoseEvent: a story fall.
    void OnLose();

    static void Describe(platform::TypeBuilder<HapticFeedback>& t);

private:
    void Buzz(const platform::HapticPulse& pulse);
};

}  // namespace game
