/*
 * Adds no types: the list stays as the caller gave it.
 */
#include "scenery/SceneryTypes.h"

namespace game {

void AddSceneryTypes(std::vector<platform::TypeInfo>& types) {
    (void)types;
}

}  // namespace game
