/*
 * Opens and closes the stick shop and wires up its three entries. Awake finds the holder and the
 * balance, which the later steps depend on. OnEnable swaps the covered screens for the display and
 * marks the current stick, OnDisable swaps them back, and Start gives the entries their references
 * and handlers.
 */
#include "game/shop/PickStick.h"

#include <stdexcept>
#include <string>

#include "game/collection/GolfStickDataHolder.h"
#include "game/panels_audio/BuySound.h"
#include "game/scoring/MoneyKeeper.h"
#include "game/shop/ShopScreen.h"
#include "platform/scene/Scene.h"
#include "platform/scene/TypeInfo.h"
#include "platform/ui/Button.h"

namespace game {

void PickStick::Describe(platform::TypeBuilder<PickStick>& t) {
    t.Field("_sound", &PickStick::_sound)
        .Field("simple", &PickStick::simple)
        .Field("medium", &PickStick::medium)
        .Field("ultra", &PickStick::ultra)
        .Field("display", &PickStick::display)
        .Field("covers", &PickStick::covers)
        .Operation("Open", &PickStick::Open)
        .Operation("Close", &PickStick::Close);
}

void PickStick::Awake() {
    holder = FindObjectOfType<GolfStickDataHolder>();
    money = FindObjectOfType<MoneyKeeper>();
}

void PickStick::OnEnable() {
    ShowDisplay(true);
    ShowCurrent();
}

void PickStick::OnDisable() {
    ShowDisplay(false);
}

void PickStick::Start() {
    // Init comes before the listeners because the click handlers use the pointers it stores.
    for (StickPresentersItem* entry : {&simple, &medium, &ultra})
        entry->Init(*holder, *money, _sound.get());
    for (StickPresentersItem* entry : {&simple, &medium, &ultra}) entry->SetSelectedListener();
    // The simple stick gets no buy handler: SetBuyListener uses buyButton without a test, and an
    // entry that is not on sale may have none.
    medium.SetBuyListener();
    ultra.SetBuyListener();
    ShowCurrent();
}

void PickStick::Open() {
    object().SetActive(true);
}

void PickStick::Close() {
    object().SetActive(false);
}

void PickStick::ShowDisplay(bool shown) {
    if (display && display->activeSelf() != shown) display->SetActive(shown);
    // The covers get the opposite state, so they and the display are not shown together.
    ShowCovered(covers, !shown);
}

void PickStick::ShowCurrent() {
    const GolfSticksName current = holder->GetCurrentStickIdByName();
    // Stays null when the stored number matches none of the cases; the throw below then names that
    // number.
    StickPresentersItem* entry = nullptr;
    switch (current) {
        case GolfSticksName::Simple:
            entry = &simple;
            break;
        case GolfSticksName::Medium:
            entry = &medium;
            break;
        case GolfSticksName::Ultra:
            entry = &ultra;
            break;
    }
    if (!entry)
        throw std::out_of_range("no stick shop entry for the stored StickId " +
                                std::to_string(static_cast<int>(current)));
    UiSelection::Select(*entry->select);
}

}  // namespace game
