/*
 * Shows the display object of the current stick and hides the other two. Start finds the holder
 * and shows Simple; after that Update compares the stored stick with the one last shown and
 * switches only on a difference, without listening to any event.
 */
#include "game/collection/RotatorPresenter.h"

#include "game/collection/GolfStickDataHolder.h"
#include "platform/scene/TypeInfo.h"

#include <stdexcept>
#include <string>
#include "platform/scene/Scene.h"

namespace game {

void RotatorPresenter::Describe(platform::TypeBuilder<RotatorPresenter>& t) {
    t.Field("simple", &RotatorPresenter::simple)
        .Field("medium", &RotatorPresenter::medium)
        .Field("ultra", &RotatorPresenter::ultra);
}

void RotatorPresenter::Start() {
    _holder = FindObjectOfType<GolfStickDataHolder>();
    // If another stick is stored, the first Update replaces this one.
    Show(GolfSticksName::Simple);
}

void RotatorPresenter::Update() {
    GolfSticksName current = _holder->GetCurrentStickIdByName();
    if (current == last) return;
    Show(current);
}

platform::SceneObject& RotatorPresenter::ObjectOf(GolfSticksName name) const {
    switch (name) {
        case GolfSticksName::Ultra:
            return *ultra;
        case GolfSticksName::Medium:
            return *medium;
        case GolfSticksName::Simple:
            return *simple;
    }
    throw std::out_of_range("no stick display for " + std::to_string(static_cast<int>(name)));
}

void RotatorPresenter::Show(GolfSticksName name) {
    platform::SceneObject& chosen = ObjectOf(name);  // fails before anything is hidden
    // Hiding all three first means the previous choice need not be known.
    simple->SetActive(false);
    medium->SetActive(false);
    ultra->SetActive(false);
    chosen.SetActive(true);
    // Set last, so when ObjectOf throws for an unknown stick the old value stays and the next
    // Update tries again.
    last = name;
}

}  // namespace game
