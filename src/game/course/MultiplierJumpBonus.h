#pragma once
#include <optional>
#include <vector>

#include "game/course/IModeVariations.h"
#include "platform/core/Ref.h"
#include "platform/scene/Component.h"
#include "platform/scene/Prefab.h"

namespace platform {
class TextLabel;
}  // namespace platform

namespace game {

class ScoresCalculator;

/// The jump bonus markers: a floating "4x", "6x"... over every queued platform
/// from the second-next on, the factor a landing there earns. Each marker is a
/// child of its platform, so it bobs with it and goes with it.
class MultiplierJumpBonus : public platform::Component {
public:
    SKYPUTT_COMPONENT(MultiplierJumpBonus, "MultiplayerJumpBonus")

    /// Finds the scene's ScoresCalculator, whose award the markers show.
    void Start() override;
    /// Removes the markers of the last rebuild (at the end of the frame) and
    /// puts a new one 4 above each platform from index 2 on.
    void UpdatePlatforms(const PlatformList& platforms);

    /// The markers shown now; none before the first rebuild.
    const std::optional<std::vector<platform::Ref<platform::TextLabel>>>& MultiplierTexts() const {
        return multiplierTexts;
    }

    static void Describe(platform::TypeBuilder<MultiplierJumpBonus>& t);

    /// The marker template: a world text label readable from afar.
    platform::Prefab textTemplate;

private:
    void DestroyAll();

    std::optional<std::vector<platform::Ref<platform::TextLabel>>> multiplierTexts;
    platform::Ref<ScoresCalculator> _scoresCalculator;
};

}  // namespace game
