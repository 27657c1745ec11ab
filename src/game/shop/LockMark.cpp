/*
 * Keeps the padlock opposite to the button's interactable flag by comparing the two every frame.
 */
#include "game/shop/LockMark.h"

#include "platform/scene/TypeInfo.h"
#include "platform/ui/Button.h"

namespace game {

void LockMark::Describe(platform::TypeBuilder<LockMark>& t) {
    t.Field("button", &LockMark::button).Field("mark", &LockMark::mark);
}

void LockMark::LateUpdate() {
    const bool locked = !button->interactable;
    // SetActive is called only when the state differs.
    if (mark->activeSelf() != locked) mark->SetActive(locked);
}

}  // namespace game
