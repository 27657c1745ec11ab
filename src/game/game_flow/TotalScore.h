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

/// Fills the end-of-game panel (points, reward multiplier, their product) and
/// keeps that product in the balance: the coins go in (and are saved) the
/// moment the panel shows them, so a player who leaves during the panel or its
/// advert keeps them; continuing then restarts.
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

    /// Writes the points, "x" and the multiplier, and their product, and puts
    /// what of that product the balance lacks into it, saved at once.
    void DoAll();
    /// The reward advert was watched: x5 (set, not multiplied), shown and
    /// banked at once.
    void AddMultiplier();
    /// Credits what of the total is not banked yet (nothing, once the panel has
    /// been filled), then restarts 1 s later; a second call in the same scene
    /// does nothing.
    void Continue();

    /// The total the panel shows: multiplier x points.
    int32_t Total() const;
    /// Whether the player has continued: the panel is done with.
    bool Continued() const { return _paid; }

    static void Describe(platform::TypeBuilder<TotalScore>& t);

private:
    platform::Sequence RestartLater();
    /// The part of the total the balance does not hold yet.
    int32_t Unbanked() const;
    /// Puts the unbanked part into the balance (the balance is written even for 0).
    void CreditUnbanked();
    /// Credits the unbanked part and saves, so no way out of the panel loses it.
    void Bank();

    /// Coins of this game already in the balance: the total is paid exactly
    /// once, in parts, whatever order the panel, the advert and continue come in.
    int32_t _banked = 0;

    /// A game is paid once: the button, a binding or code may call Continue again
    /// before the restart a second later.
    bool _paid = false;
};

}  // namespace game
