/*
 * Adds no types; the cast only marks the parameter as deliberately unused.
 */
#include "game_flow/GameFlowTypes.h"

namespace game {

void AddGameFlowTypes(std::vector<platform::TypeInfo>& types) {
    (void)types;
}

}  // namespace game
