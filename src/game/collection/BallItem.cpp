/*
 * Exposes a skin's name and model template as scene fields.
 */
#include "game/collection/BallItem.h"
#include "platform/scene/TypeInfo.h"

namespace game {

void BallItem::Describe(platform::TypeBuilder<BallItem>& t) {
    t.Field("_name", &BallItem::_name).Field("model", &BallItem::model);
}

}  // namespace game
