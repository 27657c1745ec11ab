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
    types.push_back(platform::DescribeType<PlatformAnimation>());
    types.push_back(platform::DescribeType<FlagAnimation>());
    types.push_back(platform::DescribeType<JumpForwardBall>());
    types.push_back(platform::DescribeType<EnvironmentSpawn>());
    types.push_back(platform::DescribeType<IslandControl>());
    types.push_back(platform::DescribeType<IslandAnimation>());
    types.push_back(platform::DescribeType<CloudMove>());
    types.push_back(platform::DescribeType<RotateAnimation>());
}

}  // namespace game
