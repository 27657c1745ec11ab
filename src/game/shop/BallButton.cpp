/*
 * Binds a skin's name and its button to scene fields, so the pair is authored together.
 */
#include "game/shop/BallButton.h"

#include "platform/scene/TypeInfo.h"
#include "platform/ui/Button.h"

namespace game {

void BallButton::Describe(platform::TypeBuilder<BallButton>& t) {
    t.Field("Name", &BallButton::Name).Field("Button", &BallButton::Button);
}

}  // namespace game
