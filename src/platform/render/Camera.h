#pragma once
#include <glm/glm.hpp>

#include "platform/scene/Component.h"

namespace platform {

/// The view. It looks along its object's +z with the object's +y up, and the
/// world's +x shows on the right of the screen (the course is laid out that way:
/// y up, z forward, x right). Screen positions are pixels of the input screen,
/// origin lower-left.
class Camera : public Component {
public:
    SKYPUTT_COMPONENT(Camera)
    float fieldOfView = 60.0f;  ///< vertical, degrees, on a screen of `referenceAspect`
    /// The screen shape (width / height) the view is made for. A taller screen
    /// keeps the view's width and sees more above and below; a wider one keeps
    /// its height and sees more at the sides. 0: the field of view holds on any shape.
    float referenceAspect = 1080.0f / 1920.0f;
    float nearPlane = 0.3f;
    float farPlane = 1000.0f;
    glm::vec4 skyTop{0.35f, 0.6f, 0.95f, 1.0f};
    glm::vec4 skyBottom{0.8f, 0.92f, 1.0f, 1.0f};
    float fogStart = 80.0f;  ///< distance where the fog begins
    float fogEnd = 400.0f;   ///< distance where the fog is full

    /// The scene's main camera (the first active and enabled one), or null.
    static Camera* Main(Scene& scene);
    /// World to view space (OpenGL style: the view looks down its -z). The
    /// object's scale does not enter it. The course's x-right axes make this a
    /// mirror, so the renderer takes clockwise faces as the front.
    glm::mat4 ViewMatrix() const;
    /// View to clip space: a perspective for a screen `aspect` (width / height).
    glm::mat4 ProjectionMatrix(float aspect) const;
    /// The vertical field of view, in degrees, on a screen of `aspect`.
    float VerticalFieldOfView(float aspect) const;
    /// Screen (x, y in pixels, z = distance from the camera) to world.
    glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
    /// World to screen (x, y in pixels, z = distance in front of the camera;
    /// negative behind it).
    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;

    /// The fields a scene file may set.
    static void Describe(TypeBuilder<Camera>& t);

private:
    glm::vec2 ScreenSize() const;
    /// Half the view's width and height at a distance of 1.
    glm::vec2 HalfExtent(glm::vec2 screen) const;
};

}  // namespace platform
