#pragma once
#include <cstdint>
#include <map>
#include <vector>

#include "game/collection/GolfSticksName.h"
#include "game/common/SettingsKeys.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/scene/Component.h"

namespace game {

class GolfStickItem;

/// Knows the three sticks and which one is current. The current stick lives only
/// in the settings store under "StickId"; every read goes there.
class GolfStickDataHolder : public platform::Component {
public:
    SKYPUTT_COMPONENT(GolfStickDataHolder)

    /// Settings-store key of the current stick.
    static constexpr const char* KEY = keys::kStickId;

    /// Authored: the items of Simple, Medium and Ultra, in that order.
    std::vector<platform::Ref<GolfStickItem>> sticks;
    /// Raised after every change of the current stick.
    platform::Event<> StickChange;

    /// Builds the map from the authored items; dependents read it from their Start.
    void Awake() override;

    /// The current stick: the first item while nothing is stored. A stored id
    /// outside the three fails with std::out_of_range.
    const GolfStickItem& CurrentStick() const;
    /// Makes the stick of that name current; an unknown name fails, nothing stored.
    void SetCurrentStick(GolfSticksName name);
    /// Makes that item current; an item that is not one of the three fails
    /// before anything is stored.
    void SetCurrentStick(const GolfStickItem& stick);
    /// The stored id; 0 when absent.
    int32_t GetCurrentStickId() const;
    /// The stored id as a name; Simple when absent.
    GolfSticksName GetCurrentStickIdByName() const;
    /// The stick's bought flag: the low 16 bits of the value under its key
    /// ("Mediumbuy"), 0 when absent; 1 means bought.
    int16_t BoughtFlag(GolfSticksName name) const;
    /// Stores the bought flag widened to 32 bits; no save follows, the store
    /// keeps it on its own schedule.
    void SetBoughtFlag(GolfSticksName name, int16_t flag);

    /// The scene fields of the holder.
    static void Describe(platform::TypeBuilder<GolfStickDataHolder>& t);

protected:
    /// Tells the dependents that the current stick changed.
    virtual void OnStickChange();

private:
    std::map<GolfSticksName, platform::Ref<GolfStickItem>> _sticksData;
};

}  // namespace game
