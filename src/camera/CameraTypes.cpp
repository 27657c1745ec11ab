/*
 * Adds nothing: the caller's list comes back as it was.
 */
#include "camera/CameraTypes.h"

namespace game {

void AddCameraTypes(std::vector<platform::TypeInfo>& types) {
    (void)types;
}

}  // namespace game
