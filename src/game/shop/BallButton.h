#pragma once
#include "game/collection/BallsName.h"
#include "platform/core/Ref.h"
#include "platform/scene/TypeInfoFwd.h"

namespace platform {
class Button;
}

namespace game {

/// A skin and the ball shop's button that selects it; edited with the scene.
struct BallButton {
    BallsName Name = BallsName::Golf;
    platform::Ref<platform::Button> Button;

    /// The scene fields of the record.
    static void Describe(platform::TypeBuilder<BallButton>& t);
};

}  // namespace game
