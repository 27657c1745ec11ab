/*
 * Switches the covered objects on or off together, skipping empty references and objects about to
 * be destroyed.
 */
#include "game/shop/CoveredScreens.h"

#include "platform/scene/SceneObject.h"

namespace game {

void ShowCovered(const CoveredScreens& covers, bool shown) {
    for (const auto& covered : covers)
        if (covered && !covered->destroyPending()) covered->SetActive(shown);
}

}  // namespace game
