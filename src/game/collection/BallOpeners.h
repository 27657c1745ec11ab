#pragma once
#include <vector>

#include "game/collection/BallsName.h"
#include "game/common/SettingsKeys.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/scene/Component.h"

namespace game {

class BallsHolder;

/// Keeps the record of unlocked skins under "BallOpen" (see BallRecord) and
/// answers which skins are open and which are still closed.
class BallOpeners : public platform::Component {
public:
    SKYPUTT_COMPONENT(BallOpeners)

    /// Settings-store key of the unlock record.
    static constexpr const char* KEY = keys::kBallOpen;

    /// Authored: the holder whose skins are unlocked.
    platform::Ref<BallsHolder> _holder;
    /// Raised after every unlock.
    platform::Event<> OpenBallEvent;

    /// Stores 1 (the first skin open) on a first launch, then copies the unlock list.
    void Start() override;

    /// The open skins in unlock-list order. A record with more digits than the
    /// list has skins fails with std::out_of_range.
    std::vector<BallsName> OpenedBalls() const;
    /// The unlock list without the open skins, in its order.
    std::vector<BallsName> ClosedBalls() const;
    /// The open skins in the holder's order, as OpenedBalls has them, but quiet:
    /// no log line, and digits past the last skin are left out rather than
    /// failing, so a reader outside the game (the run report) can ask any time.
    std::vector<BallsName> OpenedBallsQuiet() const;
    /// Unlocks `name`; an open skin or a name not in the list keeps the record
    /// as it is. Raises OpenBallEvent in every case.
    void OpenBall(BallsName name);
    /// Development aids for scene buttons.
    void OpenBallTest();
    void OpenedBallsTest();

    /// The scene fields and the operations a button may call.
    static void Describe(platform::TypeBuilder<BallOpeners>& t);

private:
    std::vector<BallsName> CheckBall(int digit) const;
    int32_t ballOpenSates() const;
    void SetBallOpenSates(int32_t value);

    std::vector<BallsName> allBalls;
};

}  // namespace game
