#include "game/game_flow/TotalScore.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "game/game_flow/GameController.h"
#include "game/score_display/TotalScorePresenter.h"
#include "game/scoring/MoneyKeeper.h"
#include "game/scoring/ScoresCalculator.h"
#include "platform/scene/TypeInfo.h"
#include "platform/sequence/Sequence.h"
#include "platform/store/SettingsStore.h"

namespace game {

void TotalScore::Describe(platform::TypeBuilder<TotalScore>& t) {
    t.Field("_presenter", &TotalScore::_presenter)
        .Field("_calculator", &TotalScore::_calculator)
        .Field("_keeper", &TotalScore::_keeper)
        .Field("_gameController", &TotalScore::_gameController)
        .Field("mp", &TotalScore::mp)
        .Operation("DoAll", &TotalScore::DoAll)
        .Operation("AddMultiplayer", &TotalScore::AddMultiplier)
        .Operation("Continue", &TotalScore::Continue);
}

int32_t TotalScore::Total() const {
    // A product past the 32-bit range stays at its end rather than wrapping to a
    // negative total, as the balance itself does.
    const int64_t product = static_cast<int64_t>(_calculator->AllScores()) * mp;
    return static_cast<int32_t>(std::clamp<int64_t>(product, INT32_MIN, INT32_MAX));
}

void TotalScore::DoAll() {
    _presenter->SetScore(std::to_string(_calculator->AllScores()));
    std::string multiplier = "x";  // appended, not "x" + ...: GCC 12 warns falsely on that
    multiplier += std::to_string(mp);
    _presenter->SetMultiplier(multiplier);
    _presenter->SetTotalScore(std::to_string(Total()));
    Bank();
}

int32_t TotalScore::Unbanked() const {
    const int64_t rest = static_cast<int64_t>(Total()) - _banked;
    return static_cast<int32_t>(std::clamp<int64_t>(rest, INT32_MIN, INT32_MAX));
}

void TotalScore::CreditUnbanked() {
    _keeper->IncreaseMoney(Unbanked());
    _banked = Total();
}

void TotalScore::Bank() {
    // After continue the game is paid; the restart is on its way.
    if (_paid) return;
    if (Unbanked() != 0) CreditUnbanked();
    // Saved even with nothing to credit: the won level goes to the disk with it.
    store().Save();
}

void TotalScore::AddMultiplier() {
    mp = 5;
    _presenter->ActivateMultiplier();
    DoAll();
}

void TotalScore::Continue() {
    if (_paid) return;
    // Normally all is banked already; a continue still writes the balance, so
    // the coins display hears of it as it always did.
    _paid = true;
    CreditUnbanked();
    CoinsCredited.Raise();
    StartSequence(RestartLater());
}

platform::Sequence TotalScore::RestartLater() {
    co_await platform::WaitSeconds(1.0);
    _gameController->Restart();
}

}  // namespace game
