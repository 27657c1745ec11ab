/*
 * Collects the collection's component types for the scene system and describes the fields of two
 * types that have no source file of their own here. StickSettings is described but not added to
 * the list, because it is a plain value held by GolfStickItem.
 */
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
    // The point count is the one field passed with a range.
    t.Field("trajectoryPointsCount", &StickSettings::trajectoryPointsCount, kPointsRange)
        .Field("ballSpeed", &StickSettings::ballSpeed)
        .Field("stickPosition", &StickSettings::stickPosition);
}

void GolfStickItem::Describe(platform::TypeBuilder<GolfStickItem>& t) {
    t.Field("icon", &GolfStickItem::icon)
        .Field("stick", &GolfStickItem::stick)
        .Field("stickSettings", &GolfStickItem::stickSettings);
}

// Appends to the caller's list. A new component needs a line here besides its Describe.
void AddCollectionTypes(std::vector<platform::TypeInfo>& types) {
    platform::AddType<GolfStickItem>(types);
    platform::AddType<GolfStickDataHolder>(types);
    platform::AddType<RotatorPresenter>(types);
    platform::AddType<BallItem>(types);
    platform::AddType<BallsHolder>(types);
    platform::AddType<BallOpeners>(types);
    platform::AddType<CurrentBallModel>(types);
}

}  // namespace game
