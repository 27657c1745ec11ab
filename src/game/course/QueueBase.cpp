#include "game/course/QueueBase.h"

#include <stdexcept>

#include "game/course/MultiplierJumpBonus.h"
#include "game/course/Platform.h"
#include "platform/core/Ref.h"
#include "platform/scene/SceneObject.h"

namespace game {

QueueBase::QueueBase(DestroyCallback destroy, PlatformCallback subEvent,
                     PlatformCallback unSubEvent,
                     platform::Ref<game::MultiplierJumpBonus> multiplierJumpBonus)
    : Destroy(std::move(destroy)),
      subEvent(std::move(subEvent)),
      unSubEvent(std::move(unSubEvent)),
      _multiplierJumpBonus(multiplierJumpBonus) {}

void QueueBase::DeleteFirst(PlatformList& platforms) {
    if (platforms.empty()) throw std::out_of_range("the platform queue is empty");
    // Refers to the platform itself, not to its list slot, so it stays usable for Destroy after
    // the erase.
    Platform& first = *platforms.front();
    unSubEvent(&first);
    platforms.erase(platforms.begin());
    Destroy(&first.object());
}

void QueueBase::RefreshMarkers(const PlatformList& platforms) {
    _multiplierJumpBonus->UpdatePlatforms(platforms);
}

}  // namespace game
