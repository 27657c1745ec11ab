#pragma once
#include <functional>

#include "game/course/IModeVariations.h"
#include "platform/core/Ref.h"
#include "platform/scene/SceneObject.h"

namespace game {

class MultiplierJumpBonus;

/// What differs between the story and the endless queue. The platform queue
/// owns one of each and forwards to the one of the current game.
class QueueBase {
public:
    /// Removes a platform's scene object (at the end of the frame).
    using DestroyCallback = std::function<void(platform::SceneObject*)>;
    /// Subscribes or unsubscribes a platform at the landing-event hub.
    using PlatformCallback = std::function<void(Platform*)>;

    QueueBase(DestroyCallback destroy, PlatformCallback subEvent, PlatformCallback unSubEvent,
              platform::Ref<game::MultiplierJumpBonus> multiplierJumpBonus);
    virtual ~QueueBase() = default;

    /// Subscribes the queue's platforms and shows the first markers.
    virtual void Start(PlatformList& platforms) = 0;
    /// Advances the queue by `indexOfPlatform` positions (none when below 1).
    virtual void OnMoveNextPlatform(int indexOfPlatform, PlatformList& platforms) = 0;

    /// The jump bonus markers the queue refreshes.
    platform::Ref<game::MultiplierJumpBonus> MultiplierJumpBonus() const {
        return _multiplierJumpBonus;
    }
    void SetMultiplierJumpBonus(platform::Ref<game::MultiplierJumpBonus> bonus) {
        _multiplierJumpBonus = bonus;
    }

    DestroyCallback Destroy;
    PlatformCallback subEvent;
    PlatformCallback unSubEvent;

protected:
    /// Unsubscribes, removes and destroys element 0: the queue alone destroys platforms.
    void DeleteFirst(PlatformList& platforms);
    /// Rebuilds the markers for the queue as it stands.
    void RefreshMarkers(const PlatformList& platforms);

private:
    platform::Ref<game::MultiplierJumpBonus> _multiplierJumpBonus;
};

}  // namespace game
