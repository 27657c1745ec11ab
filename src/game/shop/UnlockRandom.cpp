/*
 * Lists the closed balls, takes the price, then opens one at random and plays the sound; each step
 * runs only if the one before it succeeded.
 */
#include "game/shop/UnlockRandom.h"

#include <vector>

#include "game/collection/BallOpeners.h"
#include "game/panels_audio/BuySound.h"
#include "game/scoring/MoneyKeeper.h"
#include "platform/core/Random.h"
#include "platform/scene/TypeInfo.h"

namespace game {

void UnlockRandom::Describe(platform::TypeBuilder<UnlockRandom>& t) {
    t.Field("opener", &UnlockRandom::opener)
        .Field("_moneyKeeper", &UnlockRandom::_moneyKeeper)
        .Field("_sound", &UnlockRandom::_sound)
        .Operation("Unlock", &UnlockRandom::Unlock);
}

void UnlockRandom::Unlock() {
    // Asked before paying: with nothing left to open the coins would go for nothing.
    const std::vector<BallsName> closed = opener->ClosedBalls();
    if (closed.empty()) return;
    if (!_moneyKeeper->DecreaseMoney(kPrice)) return;
    // The upper bound must be exclusive: three closed balls give Range(0, 3) and indexes 0 to 2.
    const int k = random().Range(0, static_cast<int>(closed.size()));
    opener->OpenBall(closed.at(static_cast<size_t>(k)));
    _sound->Play();
}

}  // namespace game
