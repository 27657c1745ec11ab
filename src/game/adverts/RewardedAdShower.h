#pragma once
#include <functional>
#include <memory>
#include <string>

#include "game/adverts/AdShower.h"
#include "platform/core/Event.h"
#include "platform/sequence/Sequence.h"

namespace platform {
class Log;
struct AdError;
}  // namespace platform

namespace game {

class AdvertSlot;

/// A placement that shows a rewarded advert on the player's request and grants
/// its reward once the player has earned it. It loads one advert when it first
/// becomes active and keeps it for the life of the scene; nothing reloads it.
///
/// The network answers on its own thread: the load callback only stores the
/// advert under the placement's lock (or logs), the reward callback only
/// appends a job to the main-thread worker, and the job applies the reward.
/// A reward is applied at most once per advert shown, however often the
/// network calls back, and a press while the placement's wait runs or its
/// advert is on screen does nothing.
class RewardedAdShower : public AdShower {
public:
    /// What a load callback reports, given the error (null: an advert came).
    /// It runs on the network's thread, so it may only write to the log.
    using LoadReport = std::function<void(platform::Log& log, const platform::AdError* error)>;

    /// Raised on the main thread after a reward has been applied.
    platform::Event<> RewardApplied;

    /// The button's operation: waits for the advert, then shows it if there is one.
    void ShowRewardedInterstitialAd();
    /// Whether the load callback has delivered an advert.
    bool HoldsAdvert() const;
    /// Whether a press would do nothing now: its wait runs or its advert plays.
    bool Busy() const;

    /// Loads the placement's advert.
    void Start() override;

protected:
    RewardedAdShower();
    ~RewardedAdShower() override;

    /// The placement's advert unit identifier (each names its field its own way).
    virtual std::string& UnitId() = 0;
    /// The reward, on the main thread.
    virtual void ApplyReward() = 0;
    /// What this placement logs when a load answers.
    virtual LoadReport MakeLoadReport() const = 0;
    /// Whether the reward is still on offer (a press does nothing when not).
    virtual bool Offered() const { return true; }

private:
    void Show();

    std::shared_ptr<AdvertSlot> _slot;
    platform::SequenceHandle _wait;
    std::string _unitId;  // as loaded
};

}  // namespace game
