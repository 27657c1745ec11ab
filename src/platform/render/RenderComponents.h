#pragma once
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/TypeInfo.h"

namespace platform {

/// A named surface look (the finish flag's material, a platform's top).
struct Material {
    std::string name;
    glm::vec4 color{1.0f};
    float shininess = 0.2f;
    static void Describe(TypeBuilder<Material>& t) {
        t.Field("name", &Material::name).Field("color", &Material::color).Field("shininess", &Material::shininess);
    }
};

/// Draws a generated shape: "sphere", "box", "cylinder", "cone", "flag", "torus", "capsule".
/// The shape spans a unit cube (-0.5..0.5) in local space, scaled by the object.
class MeshRenderer : public Component {
public:
    SKYPUTT_COMPONENT(MeshRenderer)
    std::string mesh = "box";
    Material material;
    bool castShadow = false;
    static void Describe(TypeBuilder<MeshRenderer>& t) {
        t.Field("mesh", &MeshRenderer::mesh)
            .Field("material", &MeshRenderer::material)
            .Field("castShadow", &MeshRenderer::castShadow);
    }
};

/// A polyline in the world; only the first `positionCount` points are drawn
/// (the window draws it as dots facing the camera).
class LineRenderer : public Component {
public:
    SKYPUTT_COMPONENT(LineRenderer)
    glm::vec4 color{1.0f};
    float width = 0.25f;
    void SetPositions(std::vector<glm::vec3> points) { _points = std::move(points); }
    void SetPositionCount(int count) { _count = count < 0 ? 0 : count; }
    int positionCount() const { return _count; }
    const std::vector<glm::vec3>& points() const { return _points; }
    /// The drawn points: the first positionCount that exist.
    std::vector<glm::vec3> DrawnPoints() const;
    static void Describe(TypeBuilder<LineRenderer>& t) {
        t.Field("color", &LineRenderer::color).Field("width", &LineRenderer::width);
    }

private:
    std::vector<glm::vec3> _points;
    int _count = 0;
};

/// A burst of particles that can be played; the window draws each burst until
/// its particles die.
class ParticleSystem : public Component {
public:
    SKYPUTT_COMPONENT(ParticleSystem)
    glm::vec4 color{1.0f};
    int count = 24;
    float speed = 4.0f;
    float lifetime = 0.8f;
    float size = 0.3f;
    void Play();
    int playCount() const { return _plays; }
    double lastPlayTime() const { return _lastPlay; }
    glm::vec3 lastPlayPosition() const { return _lastPosition; }
    static void Describe(TypeBuilder<ParticleSystem>& t) {
        t.Field("color", &ParticleSystem::color)
            .Field("count", &ParticleSystem::count)
            .Field("speed", &ParticleSystem::speed)
            .Field("lifetime", &ParticleSystem::lifetime)
            .Field("size", &ParticleSystem::size);
    }

private:
    int _plays = 0;
    double _lastPlay = -1.0;
    glm::vec3 _lastPosition{0.0f};
};

/// Text in the world that faces the camera (the "4x" markers, platform labels).
class TextLabel : public Component {
public:
    SKYPUTT_COMPONENT(TextLabel)
    std::string text;
    glm::vec4 color{1.0f};
    float fontSize = 1.0f;  ///< height of a line in world units
    static void Describe(TypeBuilder<TextLabel>& t) {
        t.Field("text", &TextLabel::text).Field("color", &TextLabel::color).Field("fontSize", &TextLabel::fontSize);
    }
};

/// A flat picture lying in the object's local xz plane ("target": the rings).
class SpriteRenderer : public Component {
public:
    SKYPUTT_COMPONENT(SpriteRenderer)
    std::string sprite = "target";
    glm::vec4 color{1.0f};
    static void Describe(TypeBuilder<SpriteRenderer>& t) {
        t.Field("sprite", &SpriteRenderer::sprite).Field("color", &SpriteRenderer::color);
    }
};

/// The view. Screen positions are pixels of the input screen, origin lower-left.
class Camera : public Component {
public:
    SKYPUTT_COMPONENT(Camera)
    float fieldOfView = 60.0f;  ///< vertical, degrees
    float nearPlane = 0.3f;
    float farPlane = 1000.0f;
    glm::vec4 skyTop{0.35f, 0.6f, 0.95f, 1.0f};
    glm::vec4 skyBottom{0.8f, 0.92f, 1.0f, 1.0f};
    float fogStart = 80.0f;
    float fogEnd = 400.0f;

    /// The scene's main camera (the first active one), or null.
    static Camera* Main(Scene& scene);
    glm::mat4 ViewMatrix() const;
    glm::mat4 ProjectionMatrix(float aspect) const;
    /// Screen (x, y in pixels, z = distance from the camera) to world.
    glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
    /// World to screen (x, y in pixels, z = distance in front of the camera).
    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;

    static void Describe(TypeBuilder<Camera>& t) {
        t.Field("fieldOfView", &Camera::fieldOfView)
            .Field("nearPlane", &Camera::nearPlane)
            .Field("farPlane", &Camera::farPlane)
            .Field("skyTop", &Camera::skyTop)
            .Field("skyBottom", &Camera::skyBottom)
            .Field("fogStart", &Camera::fogStart)
            .Field("fogEnd", &Camera::fogEnd);
    }
};

/// The sun: a directional light and the sky's ambient colour.
class DirectionalLight : public Component {
public:
    SKYPUTT_COMPONENT(DirectionalLight)
    glm::vec3 direction{-0.4f, -1.0f, 0.3f};
    glm::vec4 color{1.0f, 0.97f, 0.9f, 1.0f};
    glm::vec4 ambient{0.45f, 0.5f, 0.6f, 1.0f};
    static void Describe(TypeBuilder<DirectionalLight>& t) {
        t.Field("direction", &DirectionalLight::direction)
            .Field("color", &DirectionalLight::color)
            .Field("ambient", &DirectionalLight::ambient);
    }
};

}  // namespace platform
