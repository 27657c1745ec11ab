#include "game/shop/ShopTypes.h"

#include "game/shop/BuyBallsMenu.h"
#include "game/shop/CameraShowcase.h"
#include "game/shop/DropInClip.h"
#include "game/shop/LockMark.h"
#include "game/shop/PickStick.h"
#include "game/shop/Spin.h"
#include "game/shop/UnlockRandom.h"
#include "platform/scene/TypeInfo.h"

namespace game {

void AddShopTypes(std::vector<platform::TypeInfo>& types) {
    types.push_back(platform::DescribeType<BuyBallsMenu>());
    types.push_back(platform::DescribeType<UnlockRandom>());
    types.push_back(platform::DescribeType<PickStick>());
    types.push_back(platform::DescribeType<DropInClip>());
    types.push_back(platform::DescribeType<LockMark>());
    types.push_back(platform::DescribeType<Spin>());
    types.push_back(platform::DescribeType<CameraShowcase>());
}

}  // namespace game
