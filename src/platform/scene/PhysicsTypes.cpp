/*
 * Adds the rigidbody and the box, sphere and cylinder colliders to the caller's list of component
 * types.
 */
#include "platform/scene/Collider.h"
#include "platform/scene/Rigidbody.h"
#include "platform/scene/TypeInfo.h"

namespace platform {

void AddPhysicsTypes(std::vector<TypeInfo>& types) {
    AddType<Rigidbody>(types);
    AddType<BoxCollider>(types);
    AddType<SphereCollider>(types);
    AddType<CylinderCollider>(types);
}

}  // namespace platform
