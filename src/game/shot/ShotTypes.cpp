#include "game/shot/ShotTypes.h"

#include "game/shot/Ball.h"
#include "game/shot/Control.h"
#include "game/shot/GolfStickAnimation.h"
#include "game/shot/KeyAim.h"
#include "game/shot/ShotEffector.h"
#include "game/shot/ShotSounds.h"
#include "game/shot/Trajectory.h"
#include "platform/scene/TypeInfo.h"

namespace game {

void AddShotTypes(std::vector<platform::TypeInfo>& types) {
    platform::AddType<Ball>(types);
    platform::AddType<Trajectory>(types);
    platform::AddType<GolfStickAnimation>(types);
    platform::AddType<ShotSounds>(types);
    platform::AddType<ShotEffector>(types);
    platform::AddType<Control>(types);
    platform::AddType<KeyAim>(types);
}

}  // namespace game
