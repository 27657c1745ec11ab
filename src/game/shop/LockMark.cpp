#include "game/shop/LockMark.h"

#include "platform/scene/SceneObject.h"
#include "platform/scene/TypeInfo.h"
#include "platform/ui/Button.h"

namespace game {

void LockMark::Describe(platform::TypeBuilder<LockMark>& t) {
    t.Field("button", &LockMark::button)
        .Field("mark", &LockMark::mark)
        .Field("openMark", &LockMark::openMark)
        .Field("chosenMark", &LockMark::chosenMark);
}

void LockMark::LateUpdate() {
    const bool locked = !button->interactable;
    if (mark->activeSelf() != locked) mark->SetActive(locked);
    platform::SceneObject* open = openMark.get();
    if (open && open->activeSelf() == locked) open->SetActive(!locked);
    platform::SceneObject* tick = chosenMark.get();
    if (tick && tick->activeSelf() != button->selected) tick->SetActive(button->selected);
}

}  // namespace game
