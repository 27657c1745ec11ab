#pragma once
#include <glm/glm.hpp>

#include "platform/scene/Component.h"
#include "platform/scene/PhysicsWorld.h"

namespace platform {

class Rigidbody;

/// A collision shape on a scene object. Without a Rigidbody on the same object
/// it is static, and it follows its object's transform (bobbing platforms move it)
/// before each physics step. A trigger reports entries and never pushes back.
/// It is in the world while its object is active.
class Collider : public Component, public SpaceShape {
public:
    using Shape = ShapeKind;

    bool isTrigger = false;
    glm::vec3 center{0.0f};  ///< local offset of the shape
    float friction = 0.5f;
    float restitution = 0.0f;

    virtual Shape shape() const = 0;
    /// Half extents in the object's local units (sphere: radius on every axis;
    /// cylinder: radius, half height, radius; along local y).
    virtual glm::vec3 halfExtents() const = 0;

    /// World-space axis-aligned bounds of the real shape (no collision margin).
    Bounds bounds() const;
    /// World position of the shape's centre (the object's transform applied to `center`).
    glm::vec3 worldCenter() const override;
    /// Half extents in world units: the box scales per axis, a sphere's radius by the
    /// largest axis, a cylinder's radius by the larger of x and z and its height by y.
    glm::vec3 worldHalfExtents() const override;
    Rigidbody* attachedRigidbody() const;

    // What the physics space reads of this collider.
    ShapeKind SpaceKind() const override { return shape(); }
    bool SpaceTrigger() const override { return isTrigger; }
    float SpaceFriction() const override { return friction; }
    float SpaceRestitution() const override { return restitution; }
    glm::vec3 SpacePosition() const override;
    glm::quat SpaceRotation() const override;
    void SpacePlace(const glm::vec3& center, const glm::quat& rotation, bool turns) override;
    std::weak_ptr<Tracked*> SpaceAlive() const override { return Token(); }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    template <class T>
    static void DescribeCollider(TypeBuilder<T>& t);
};

class BoxCollider : public Collider {
public:
    SKYPUTT_COMPONENT(BoxCollider)
    glm::vec3 size{1.0f};
    Shape shape() const override { return Shape::Box; }
    glm::vec3 halfExtents() const override { return size * 0.5f; }
    static void Describe(TypeBuilder<BoxCollider>& t);
};

class SphereCollider : public Collider {
public:
    SKYPUTT_COMPONENT(SphereCollider)
    float radius = 0.5f;
    Shape shape() const override { return Shape::Sphere; }
    glm::vec3 halfExtents() const override { return glm::vec3(radius); }
    static void Describe(TypeBuilder<SphereCollider>& t);
};

/// An upright cylinder (axis along local y).
class CylinderCollider : public Collider {
public:
    SKYPUTT_COMPONENT(CylinderCollider)
    float radius = 0.5f;
    float height = 1.0f;
    Shape shape() const override { return Shape::Cylinder; }
    glm::vec3 halfExtents() const override { return {radius, height * 0.5f, radius}; }
    static void Describe(TypeBuilder<CylinderCollider>& t);
};

}  // namespace platform
