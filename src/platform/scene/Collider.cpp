/*
 * Gives the physics space the world-space shape of a collider and writes simulated poses back to
 * its object. Sizes and the centre offset are kept in local units and converted on demand from the
 * object's current transform, so nothing here needs refreshing when the object moves. Enabling
 * adds the collider to the physics world, and disabling or destroying it removes it.
 */
#include "platform/scene/Collider.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "platform/scene/Rigidbody.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/TypeInfo.h"

namespace platform {

// Shared by the three concrete colliders, so the common fields have the same keys in each; the
// shape's own dimensions are added by the caller.
template <class T>
void Collider::DescribeCollider(TypeBuilder<T>& t) {
    t.Field("isTrigger", &T::isTrigger)
        .Field("center", &T::center)
        .Field("friction", &T::friction)
        .Field("restitution", &T::restitution);
}

void BoxCollider::Describe(TypeBuilder<BoxCollider>& t) {
    DescribeCollider(t);
    t.Field("size", &BoxCollider::size);
}

void SphereCollider::Describe(TypeBuilder<SphereCollider>& t) {
    DescribeCollider(t);
    t.Field("radius", &SphereCollider::radius);
}

void CylinderCollider::Describe(TypeBuilder<CylinderCollider>& t) {
    DescribeCollider(t);
    t.Field("radius", &CylinderCollider::radius).Field("height", &CylinderCollider::height);
}

glm::vec3 Collider::worldCenter() const {
    const SceneObject& o = object();
    // The offset is scaled, then rotated, then moved: with scale 2 and centre (0, 1, 0), an
    // unrotated object at the origin gives (0, 2, 0).
    return o.position() + o.rotation() * (o.lossyScale() * center);
}

glm::vec3 Collider::worldHalfExtents() const {
    // Absolute values keep a mirrored object, with a negative scale, from producing negative
    // extents.
    glm::vec3 s = glm::abs(object().lossyScale());
    glm::vec3 half = halfExtents();
    switch (shape()) {
        case Shape::Box:
            return half * s;
        case Shape::Sphere:
            return glm::vec3(half.x * std::max({s.x, s.y, s.z}));
        case Shape::Cylinder: {
            float radius = half.x * std::max(s.x, s.z);
            return {radius, half.y * s.y, radius};
        }
    }
    return half * s;
}

Bounds Collider::bounds() const {
    glm::mat3 r = glm::mat3_cast(object().rotation());
    glm::vec3 half = worldHalfExtents();
    glm::vec3 extent(0.0f);
    switch (shape()) {
        case Shape::Box:
            // The AABB of the eight corners: each world axis sums the rotated half axes.
            for (int axis = 0; axis < 3; ++axis)
                for (int i = 0; i < 3; ++i) extent[i] += std::abs(r[axis][i]) * half[axis];
            break;
        case Shape::Sphere:
            extent = glm::vec3(half.x);
            break;
        case Shape::Cylinder: {
            // Two end discs: the axis reaches out by the half height, each disc by its
            // radius times the sine of the axis's lean from that world axis (taken from
            // the other two components, so an axis along that world axis gives exactly zero).
            glm::vec3 up = r[1];
            for (int i = 0; i < 3; ++i) {
                float j = up[(i + 1) % 3], k = up[(i + 2) % 3];
                // An upright cylinder of radius 0.5 and half height 1 gives 0 + 0.5 along x and 1
                // + 0 along y.
                extent[i] = std::abs(up[i]) * half.y + half.x * std::sqrt(j * j + k * k);
            }
            break;
        }
    }
    return {worldCenter(), extent * 2.0f};
}

glm::vec3 Collider::SpacePosition() const {
    return object().position();
}

glm::quat Collider::SpaceRotation() const {
    return object().rotation();
}

void Collider::SpacePlace(const glm::vec3& at, const glm::quat& turned, bool turns) {
    SceneObject& o = object();
    glm::quat rotation = turns ? turned : o.rotation();
    // The inverse of worldCenter: the rotated, scaled offset is taken off so that the shape's
    // centre, not the object's origin, lands on the given point. It must use the final rotation,
    // which is the object's own when the body does not turn.
    o.SetPosition(at - rotation * (o.lossyScale() * center));
    if (turns) o.SetRotation(rotation);
}

Rigidbody* Collider::attachedRigidbody() const {
    Rigidbody* body = object().GetComponent<Rigidbody>();
    // A disabled body counts as none.
    return (body && body->enabled()) ? body : nullptr;
}

void Collider::OnEnable() {
    physics().Add(*this);
}

void Collider::OnDisable() {
    physics().Remove(*this);
}

void Collider::OnDestroy() {
    physics().Remove(*this);
}

}  // namespace platform
