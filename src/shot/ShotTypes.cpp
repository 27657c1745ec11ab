#include "shot/ShotTypes.h"

namespace game {

void AddShotTypes(std::vector<platform::TypeInfo>& types) {
    (void)types;
}

}  // namespace game
