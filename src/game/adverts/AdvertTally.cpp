/*
 * Keeps a process-wide list of live tallies, so For can find one by its engine's address, and
 * subscribes each tally to the rewarded placements of every scene its engine loads.
 */
#include "game/adverts/AdvertTally.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "game/adverts/RewardedAdShower.h"
#include "platform/scene/Scene.h"

namespace game {

namespace {
std::vector<AdvertTally*>& Tallies() {
    static std::vector<AdvertTally*> tallies;
    return tallies;
}
}  // namespace

AdvertTally::AdvertTally(platform::Engine& engine) : _engine(engine) {
    Tallies().push_back(this);
    engine.SceneLoaded.Add([this] { Listen(); }, this);
    // A scene loaded before this tally existed will not announce itself again, so its placements
    // are hooked now.
    if (engine.HasScene()) Listen();
}

AdvertTally::~AdvertTally() {
    std::erase(Tallies(), this);
}

AdvertTally* AdvertTally::For(const platform::Engine& engine) {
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
