#pragma once
#include <cstdint>

#include "platform/core/Ref.h"
#include "platform/scene/Component.h"

namespace game {

class BallOpeners;
class BuySound;
class MoneyKeeper;

/// The ball shop's random unlock: pays 5000 coins and opens one of the closed
/// skins, each as likely as the others.
class UnlockRandom : public platform::Component {
public:
    SKYPUTT_COMPONENT(UnlockRandom)

    /// The price of one random unlock.
    static constexpr int32_t kPrice = 5000;

    platform::Ref<BallOpeners> opener;
    platform::Ref<MoneyKeeper> _moneyKeeper;
    platform::Ref<BuySound> _sound;

    /// The unlock (the shop's button). With every skin open it refuses before
    /// paying; with too few coins nothing changes and nothing plays.
    void Unlock();

    /// The scene fields and the operations a button may call.
    static void Describe(platform::TypeBuilder<UnlockRandom>& t);
};

}  // namespace game
