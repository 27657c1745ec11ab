/*
 * Carries out a shop's takeover of the screen: covered objects are switched together, and the
 * selection lives as a flag on each button.
 */
#include "game/shop/ShopScreen.h"

#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"

namespace game {

void ShowCovered(const CoveredScreens& covers, bool shown) {
    for (const auto& covered : covers)
        if (covered && !covered->destroyPending()) covered->SetActive(shown);
}

void UiSelection::Select(platform::Button& button) {
    // Every button found is written, set or cleared, so the previous selection need not be
    // remembered.
    for (platform::Button* other : button.scene().FindObjectsOfType<platform::Button>(true))
        other->selected = other == &button;
}

}  // namespace game
