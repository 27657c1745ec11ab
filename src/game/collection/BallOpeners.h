#pragma once
#include <vector>

#include "game/collection/BallsName.h"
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
    static constexpr const char* KEY = "BallOpen";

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
    /// Unlocks `name`; an open skin or a name not in the list keeps the record
    /// as it is. Raises OpenBallEvent in every case.
    void OpenBall(BallsName name);
    /// Development aids for scene buttons.
    void OpenBallTest();
    void OpenedBallsTest();
    /// The unlock list, as copied at Start.
    const std::vector<BallsName>& UnlockList() const { return allBalls; }

    /// The scene fields and the operations a button may call.
    static void Describe(platform::TypeBuilder<BallOpeners>& t);

private:
    std::vector<BallsName> CheckBall(int digit) const;
    int32_t ballOpenSates() const;
    void SetBallOpenSates(int32_t value);

    std::vector<BallsName> allBalls;
};

}  // namespace game
