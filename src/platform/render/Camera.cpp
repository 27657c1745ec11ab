#include "platform/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/input/Input.h"
#include "platform/scene/Scene.h"
#include "platform/scene/TypeInfo.h"

namespace platform {

void Camera::Describe(TypeBuilder<Camera>& t) {
    t.Field("fieldOfView", &Camera::fieldOfView)
        .Field("nearPlane", &Camera::nearPlane)
        .Field("farPlane", &Camera::farPlane)
        .Field("skyTop", &Camera::skyTop)
        .Field("skyBottom", &Camera::skyBottom)
        .Field("fogStart", &Camera::fogStart)
        .Field("fogEnd", &Camera::fogEnd);
}

namespace {

// View space looks down -z with x right; the object looks along +z with x right.
// Turning one into the other flips z only.
const glm::mat4 kFlipZ = glm::scale(glm::mat4(1.0f), glm::vec3(1.0f, 1.0f, -1.0f));

}  // namespace

Camera* Camera::Main(Scene& scene) {
    for (Camera* camera : scene.FindObjectsOfType<Camera>())
        if (camera->isActiveAndEnabled()) return camera;
    return nullptr;
}

glm::mat4 Camera::ViewMatrix() const {
    glm::mat4 cameraToWorld = glm::translate(glm::mat4(1.0f), object().position()) *
                              glm::mat4_cast(object().rotation()) * kFlipZ;
    return glm::inverse(cameraToWorld);
}

glm::mat4 Camera::ProjectionMatrix(float aspect) const {
    return glm::perspective(glm::radians(VerticalFieldOfView(aspect)), aspect, nearPlane, farPlane);
}

float Camera::VerticalFieldOfView(float aspect) const {
    if (referenceAspect <= 0.0f || aspect <= 0.0f || aspect >= referenceAspect) return fieldOfView;
    // Taller than the reference: the same half-width, spread over more height.
    float halfWidth = std::tan(glm::radians(fieldOfView) * 0.5f) * referenceAspect;
    return glm::degrees(2.0f * std::atan(halfWidth / aspect));
}

glm::vec2 Camera::ScreenSize() const {
    // A zero-sized screen (a minimised window) must not divide by zero.
    glm::ivec2 size = input().screenSize();
    return {static_cast<float>(std::max(size.x, 1)), static_cast<float>(std::max(size.y, 1))};
}

glm::vec2 Camera::HalfExtent(glm::vec2 screen) const {
    float halfHeight = std::tan(glm::radians(VerticalFieldOfView(screen.x / screen.y)) * 0.5f);
    return {halfHeight * screen.x / screen.y, halfHeight};
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const {
    glm::vec2 size = ScreenSize();
    glm::vec2 ndc = glm::vec2(screen) / size * 2.0f - 1.0f;
    glm::vec2 side = ndc * HalfExtent(size) * screen.z;
    glm::vec3 local(side, screen.z);  // the object's own axes: +z ahead
    return object().position() + object().rotation() * local;
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    glm::vec2 size = ScreenSize();
    glm::vec3 local = glm::inverse(object().rotation()) * (world - object().position());
    glm::vec2 ndc = glm::vec2(local) / (HalfExtent(size) * local.z);
    return {(ndc + 1.0f) * 0.5f * size, local.z};
}

}  // namespace platform
