#include "game/adverts/AdvertsTypes.h"

namespace game {

void AddAdvertsTypes(std::vector<platform::TypeInfo>& types) {
    (void)types;
}

}  // namespace game
