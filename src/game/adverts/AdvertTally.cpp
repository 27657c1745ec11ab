#include "game/adverts/AdvertTally.h"

#include <algorithm>
#include <memory>
#include <mutex>
#include <vector>

#include "game/adverts/RewardedAdShower.h"
#include "platform/scene/Scene.h"

namespace game {

namespace {
std::vector<AdvertTally*>& Tallies() {
    static std::vector<AdvertTally*> tallies;
    return tallies;
}
// Sessions may live on several threads at once (the board's verifiers replay side
// by side), so the list every session's tally joins is shared under a lock.
std::mutex& TalliesLock() {
    static std::mutex lock;
    return lock;
}
}  // namespace

AdvertTally::AdvertTally(platform::Engine& engine) : _engine(engine) {
    {
        std::lock_guard hold(TalliesLock());
        Tallies().push_back(this);
    }
    engine.SceneLoaded.Add([this] { Listen(); }, this);
    if (engine.HasScene()) Listen();
}

AdvertTally::~AdvertTally() {
    std::lock_guard hold(TalliesLock());
    std::erase(Tallies(), this);
}

AdvertTally* AdvertTally::For(const platform::Engine& engine) {
    std::lock_guard hold(TalliesLock());
    for (AdvertTally* tally : Tallies())
        if (&tally->_engine == &engine) return tally;
    return nullptr;
}

void AdvertTally::Listen() {
    std::weak_ptr<platform::Tracked*> alive = Token();
    for (RewardedAdShower* placement : _engine.scene().FindObjectsOfType<RewardedAdShower>(true)) {
        placement->RewardApplied.Add(
            [this, alive] {
                // The placement may outlive the tally, so the count is touched only while the
                // token still leads to it.
                auto self = alive.lock();
                if (self && *self) ++rewardsApplied;
            },
            placement);
    }
}

}  // namespace game
