#include "game/scenery/SceneryTypes.h"

#include "game/scenery/FlagAnimation.h"
#include "game/scenery/PlatformAnimation.h"
#include "platform/scene/TypeInfo.h"

namespace game {

void AddSceneryTypes(std::vector<platform::TypeInfo>& types) {
    types.push_back(platform::DescribeType<PlatformAnimation>());
    types.push_back(platform::DescribeType<FlagAnimation>());
}

}  // namespace game
