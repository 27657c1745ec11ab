#include "game/collection/CollectionTypes.h"

#include "game/collection/GolfStickDataHolder.h"
#include "game/collection/GolfStickItem.h"
#include "game/collection/RotatorPresenter.h"
#include "game/collection/StickSettings.h"
#include "platform/scene/TypeInfo.h"

namespace game {

void StickSettings::Describe(platform::TypeBuilder<StickSettings>& t) {
    t.Field("trajectoryPointsCount", &StickSettings::trajectoryPointsCount)
        .Field("ballSpeed", &StickSettings::ballSpeed)
        .Field("stickPosition", &StickSettings::stickPosition);
}

void GolfStickItem::Describe(platform::TypeBuilder<GolfStickItem>& t) {
    t.Field("icon", &GolfStickItem::icon)
        .Field("stick", &GolfStickItem::stick)
        .Field("stickSettings", &GolfStickItem::stickSettings);
}

void AddCollectionTypes(std::vector<platform::TypeInfo>& types) {
    types.push_back(platform::DescribeType<GolfStickItem>());
    types.push_back(platform::DescribeType<GolfStickDataHolder>());
    types.push_back(platform::DescribeType<RotatorPresenter>());
}

}  // namespace game
