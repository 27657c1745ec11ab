#include "game/shot/ShotTypes.h"

#include "game/shot/Ball.h"
#include "game/shot/Control.h"
#include "game/shot/GolfStickAnimation.h"
#include "game/shot/ShotEffector.h"
#include "game/shot/ShotSounds.h"
#include "game/shot/Trajectory.h"
#include "platform/scene/TypeInfo.h"

namespace game {

void AddShotTypes(std::vector<platform::TypeInfo>& types) {
    types.push_back(platform::DescribeType<Ball>());
    types.push_back(platform::DescribeType<Trajectory>());
    types.push_back(platform::DescribeType<GolfStickAnimation>());
    types.push_back(platform::DescribeType<ShotSounds>());
    types.push_back(platform::DescribeType<ShotEffector>());
    types.push_back(platform::DescribeType<Control>());
}

}  // namespace game
