/*
 * Appends the descriptions of three component types to the caller's list, which
 * ComponentRegistry::GameTypes passes through every such function in turn.
 */
#include "collection/CollectionTypes.h"

#include "collection/GolfStickDataHolder.h"
#include "collection/GolfStickItem.h"
#include "collection/RotatorPresenter.h"

namespace game {

void AddCollectionTypes(std::vector<platform::TypeInfo>& types) {
    types.push_back(platform::DescribeType<GolfStickItem>());
    types.push_back(platform::DescribeType<GolfStickDataHolder>());
    types.push_back(platform::DescribeType<RotatorPresenter>());
}

}  // namespace game
