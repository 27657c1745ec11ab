#pragma once
#include <cstdint>

#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/scene/Component.h"

namespace game {

class GameController;
class MoneyKeeper;
class ScoresCalculator;
class TotalScorePresenter;

/// Fills the end-of-game panel (points, reward multiplier, their product) and,
/// when the player continues, credits that product as coins and restarts.
class TotalScore : public platform::Component {
public:
    SKYPUTT_COMPONENT(TotalScore)

    platform::Ref<TotalScorePresenter> _presenter;
    platform::Ref<ScoresCalculator> _calculator;
    platform::Ref<MoneyKeeper> _keeper;
    platform::Ref<game::GameController> _gameController;
    /// The reward multiplier: 1, or 5 after the reward advert.
    int32_t mp = 1;
    /// Raised by a continue once its coins are credited (the run's tally hears it).
    platform::Event<> CoinsCredited;

    /// Writes the points, "x" and the multiplier, and their product.
    void DoAll();
    /// The reward advert was watched: x5 (set, not multiplied), shown at once.
    void AddMultiplayer();
    /// Credits multiplier x points as coins, then restarts 1 s later; a second
    /// call in the same scene does nothing.
    void Continue();

    /// The coins a continue credits now (the total the panel shows).
    int32_t Total() const;

    static void Describe(platform::TypeBuilder<TotalScore>& t);

private:
    platform::Sequence RestartLater();

    /// A game is paid once: the button, a binding or code may call Continue again
    /// before the restart a second later.
    bool _paid = false;
};

}  // namespace game
