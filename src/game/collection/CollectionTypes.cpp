#include "game/collection/CollectionTypes.h"

#include "game/collection/BallItem.h"
#include "game/collection/BallOpeners.h"
#include "game/collection/BallsHolder.h"
#include "game/collection/CurrentBallModel.h"
#include "game/collection/GolfStickDataHolder.h"
#include "game/collection/GolfStickItem.h"
#include "game/collection/RotatorPresenter.h"
#include "game/collection/StickSettings.h"
#include "platform/scene/TypeInfo.h"

namespace game {

void StickSettings::Describe(platform::TypeBuilder<StickSettings>& t) {
    t.Field("trajectoryPointsCount", &StickSettings::trajectoryPointsCount, kPointsRange)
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
    types.push_back(platform::DescribeType<BallItem>());
    types.push_back(platform::DescribeType<BallsHolder>());
    types.push_back(platform::DescribeType<BallOpeners>());
    types.push_back(platform::DescribeType<CurrentBallModel>());
}

}  // namespace game
