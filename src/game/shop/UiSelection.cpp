/*
 * Compares each button's address with the chosen one, so no earlier selection has to be
 * remembered.
 */
#include "game/shop/UiSelection.h"

#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"

namespace game {

void UiSelection::Select(platform::Button& button) {
    for (platform::Button* other : button.scene().FindObjectsOfType<platform::Button>(true))
        other->selected = other == &button;
}

}  // namespace game
