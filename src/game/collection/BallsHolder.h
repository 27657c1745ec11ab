#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "game/collection/BallsName.h"
#include "game/common/SettingsKeys.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/scene/Component.h"
#include "platform/scene/Prefab.h"

namespace game {

class BallItem;

/// Knows the ball skins and which one is current. The current skin lives only in
/// the settings store under "CurrentBall"; while nothing is stored it is Golf,
/// whatever the order of the authored items.
class BallsHolder : public platform::Component {
public:
    SKYPUTT_COMPONENT(BallsHolder)

    /// The skins in the order of `balls`: name and model template.
    using BallMap = std::vector<std::pair<BallsName, platform::Prefab>>;

    /// Settings-store key of the current skin.
    static constexpr const char* KEY = keys::kCurrentBall;

    /// Authored: the skins; their order fixes the digits of the unlock record.
    std::vector<platform::Ref<BallItem>> balls;
    /// Raised after every change of the current skin.
    platform::Event<> OnBallChange;

    /// Builds the map; two items of one name fail here.
    void Awake() override;

    /// The skins by name, in authored order.
    const BallMap& AllBalls() const { return _allBalls; }
    /// The current skin's model; a stored skin that is not in the map fails.
    const platform::Prefab& CurrentBall() const;
    /// Makes the skin of that name current; a name not in the map fails, nothing stored.
    void SetCurrentBall(BallsName name);
    /// Makes that model current; a model that is none of the skins fails before
    /// anything is stored.
    void SetCurrentBall(const platform::Prefab& model);
    /// The stored skin; 0 when absent.
    int32_t GetCurrentBallId() const;
    /// The stored skin as a name; Golf when absent.
    BallsName GetCurrentBallIdByName() const;

    /// The scene fields of the holder.
    static void Describe(platform::TypeBuilder<BallsHolder>& t);

private:
    const platform::Prefab& ModelOf(BallsName name) const;

    BallMap _allBalls;
};

}  // namespace game
