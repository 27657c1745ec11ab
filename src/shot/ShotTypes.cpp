#include "shot/ShotTypes.h"

#include "shot/Ball.h"

namespace game {

void AddShotTypes(std::vector<platform::TypeInfo>& types) {
    types.push_back(platform::DescribeType<Ball>());
}

}  // namespace game
