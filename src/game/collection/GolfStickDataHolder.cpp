/*
 * Ties the three stick names to the authored items and keeps the choice in the settings store.
 * Awake builds the map that the lookups by name and by item rely on, so it must run before them.
 * Selecting by name finds the item and hands it to the overload that stores, saves and raises the
 * event.
 */
#include "game/collection/GolfStickDataHolder.h"

#include <stdexcept>
#include <string>

#include "game/collection/GolfStickItem.h"
#include "platform/scene/TypeInfo.h"
#include "platform/store/SettingsStore.h"

namespace game {

void GolfStickDataHolder::Describe(platform::TypeBuilder<GolfStickDataHolder>& t) {
    t.Field("sticks", &GolfStickDataHolder::sticks);
}

void GolfStickDataHolder::Awake() {
    // Exactly three are authored; a shorter list fails here, longer ones are cut.
    _sticksData.clear();
    // The position in the list alone decides the name. The map is cleared first because emplace
    // keeps an entry that already exists, so a second Awake would otherwise hold on to the old
    // items.
    _sticksData.emplace(GolfSticksName::Simple, sticks.at(0));
    _sticksData.emplace(GolfSticksName::Medium, sticks.at(1));
    _sticksData.emplace(GolfSticksName::Ultra, sticks.at(2));
}

const GolfStickItem& GolfStickDataHolder::CurrentStick() const {
    // With nothing stored the map is not consulted. A stored 2 gives the Ultra item, while a
    // stored 3 throws below.
    if (!store().HasKey(KEY)) return *sticks.at(0);
    auto it = _sticksData.find(GetCurrentStickIdByName());
    if (it == _sticksData.end()) {
        throw std::out_of_range("no stick for the stored StickId " +
                                std::to_string(GetCurrentStickId()));
    }
    return *it->second;
}

void GolfStickDataHolder::SetCurrentStick(GolfSticksName name) {
    auto it = _sticksData.find(name);
    if (it == _sticksData.end()) {
        throw std::out_of_range("no stick named " + std::to_string(static_cast<int32_t>(name)));
    }
    SetCurrentStick(*it->second);
}

void GolfStickDataHolder::SetCurrentStick(const GolfStickItem& stick) {
    // The same asset, not an equal one: the map is searched in the order of its keys.
    for (const auto& [name, item] : _sticksData) {
        if (item.get() != &stick) continue;
        store().SetInt(KEY, static_cast<int32_t>(name));
        store().Save();
        // Comes after the save, so listeners that ask for CurrentStick already get the new one.
        OnStickChange();
        return;
    }
    throw std::invalid_argument("the stick is none of the holder's sticks");
}

int32_t GolfStickDataHolder::GetCurrentStickId() const {
    return store().GetInt(KEY);
}

GolfSticksName GolfStickDataHolder::GetCurrentStickIdByName() const {
    return static_cast<GolfSticksName>(GetCurrentStickId());
}

int16_t GolfStickDataHolder::BoughtFlag(GolfSticksName name) const {
    // The mask drops the upper half: a stored 65537 reads as 1, and 65535 reads as -1.
    return static_cast<int16_t>(store().GetInt(StickBoughtKey(name)) & 0xFFFF);
}

void GolfStickDataHolder::SetBoughtFlag(GolfSticksName name, int16_t flag) {
    // Widening keeps the sign, so a flag of -1 comes back from BoughtFlag as -1.
    store().SetInt(StickBoughtKey(name), flag);
}

void GolfStickDataHolder::OnStickChange() {
    StickChange.Raise();
}

}  // namespace game
