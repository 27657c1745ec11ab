/*
 * Appends the scenery components to the caller's type list, with one AddType call per component.
 * The list is only added to, so entries already in it stay, and a second call on the same list
 * would run every registration again. A new scenery component needs both its include and its own
 * call here.
 */
#include "game/scenery/SceneryTypes.h"

#include "game/scenery/CloudMove.h"
#include "game/scenery/EnvironmentSpawn.h"
#include "game/scenery/FlagAnimation.h"
#include "game/scenery/IslandAnimation.h"
#include "game/scenery/IslandControl.h"
#include "game/scenery/JumpForwardBall.h"
#include "game/scenery/PlatformAnimation.h"
#include "game/scenery/RotateAnimation.h"
#include "platform/scene/TypeInfo.h"

namespace game {

void AddSceneryTypes(std::vector<platform::TypeInfo>& types) {
    platform::AddType<PlatformAnimation>(types);
    platform::AddType<FlagAnimation>(types);
    platform::AddType<JumpForwardBall>(types);
    platform::AddType<EnvironmentSpawn>(types);
    platform::AddType<IslandControl>(types);
    platform::AddType<IslandAnimation>(types);
    platform::AddType<CloudMove>(types);
    platform::AddType<RotateAnimation>(types);
}

}  // namespace game
