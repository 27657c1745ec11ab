#include "platform/scene/Collider.h"
#include "platform/scene/Rigidbody.h"
#include "platform/scene/TypeInfo.h"

namespace platform {

void AddPhysicsTypes(std::vector<TypeInfo>& types) {
    types.push_back(DescribeType<Rigidbody>());
    types.push_back(DescribeType<BoxCollider>());
    types.push_back(DescribeType<SphereCollider>());
    types.push_back(DescribeType<CylinderCollider>());
}

}  // namespace platform
