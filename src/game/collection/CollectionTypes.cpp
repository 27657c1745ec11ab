#include "game/collection/CollectionTypes.h"

#include "game/collection/GolfStickDataHolder.h"
#include "game/collection/GolfStickItem.h"
#include "game/collection/RotatorPresenter.h"

namespace game {

void AddCollectionTypes(std::vector<platform::TypeInfo>& types) {
    types.push_back(platform::DescribeType<GolfStickItem>());
    types.push_back(platform::DescribeType<GolfStickDataHolder>());
    types.push_back(platform::DescribeType<RotatorPresenter>());
}

}  // namespace game
