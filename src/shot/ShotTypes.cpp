/*
 * Appends the descriptions of six shot components to the caller's list, from `Ball` to `Control`,
 * in a fixed order. Earlier entries stay, and a second call would append the six again.
 */
#include "shot/ShotTypes.h"

#include "shot/Ball.h"
#include "shot/Control.h"
#include "shot/GolfStickAnimation.h"
#include "shot/ShotEffector.h"
#include "shot/ShotSounds.h"
#include "shot/Trajectory.h"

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
