/*
 * Hands the shop's seven component types to the platform's type list through one AddType call
 * each. BallButton is not among them: it is a plain record held inside BuyBallsMenu, not a
 * component.
 */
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
    platform::AddType<BuyBallsMenu>(types);
    platform::AddType<UnlockRandom>(types);
    platform::AddType<PickStick>(types);
    platform::AddType<DropInClip>(types);
    platform::AddType<LockMark>(types);
    platform::AddType<Spin>(types);
    platform::AddType<CameraShowcase>(types);
}

}  // namespace game
