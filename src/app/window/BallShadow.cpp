/*
 * Finds the ball, then the highest top beneath it, and turns the gap between the two into the size
 * and darkness of a shadow quad. Place runs these steps in that order and gives nothing as soon as
 * one fails. No state is kept between calls.
 */
#include "app/window/BallShadow.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/MeshRenderer.h"
#include "platform/scene/Rigidbody.h"
#include "platform/scene/Scene.h"

namespace app {

namespace {

using platform::MeshRenderer;
using platform::SceneObject;

// An object counts as under itself, which also rules out a mesh on the ball's own object.
bool IsUnder(const SceneObject* object, const SceneObject* ancestor) {
    for (const SceneObject* o = object; o; o = o->parent())
        if (o == ancestor) return true;
    return false;
}

}  // namespace

SceneObject* BallShadow::FindBall(platform::Scene& scene) {
    for (platform::Rigidbody* body : scene.FindObjectsOfType<platform::Rigidbody>())
        if (body->enabled()) return &body->object();
    for (MeshRenderer* renderer : scene.FindObjectsOfType<MeshRenderer>())
        for (SceneObject* o = &renderer->object(); o; o = o->parent())
            if (o->name() == "Ball") return o;
    return nullptr;
}

std::optional<BallShadow::Surface> BallShadow::SurfaceUnder(
    const SceneObject& ball, glm::vec3 at, float radius, const std::vector<MeshRenderer*>& solids) {
    // The highest top under the ball, from the shapes that can hold it.
    std::optional<Surface> best;
    for (MeshRenderer* r : solids) {
        if ((r->mesh != "cylinder" && r->mesh != "box") || IsUnder(&r->object(), &ball)) continue;
        glm::mat4 model = r->object().LocalToWorld();
        // In local space the shape spans -0.5 to 0.5, so one edge test serves any position, turn
        // or scale.
        glm::vec3 local = glm::vec3(glm::inverse(model) * glm::vec4(at, 1.0f));
        // How far inside the top's edge the point is, in local units.
        float inside = r->mesh == "box" ? 0.5f - std::max(std::abs(local.x), std::abs(local.z))
                                        : 0.5f - std::sqrt(local.x * local.x + local.z * local.z);
        if (inside < 0.0f) continue;
        float surface = glm::vec3(model * glm::vec4(local.x, 0.5f, local.z, 1.0f)).y;
        // Tops more than half a radius above the ball's centre don't count as below it; of the
        // rest the highest wins.
        if (surface > at.y + radius * 0.5f || (best && surface <= best->top)) continue;
        // The shorter horizontal axis turns the local margin into world units, so an uneven scale
        // never overstates it: 0.2 inside a box 4 by 10 gives 0.8.
        float across = std::min(glm::length(glm::vec3(model[0])), glm::length(glm::vec3(model[2])));
        best = Surface{surface, inside * across};
    }
    return best;
}

std::optional<BallShadow::Blob> BallShadow::Place(platform::Scene& scene,
                                                  const std::vector<MeshRenderer*>& solids) {
    SceneObject* ball = FindBall(scene);
    if (!ball) return std::nullopt;
    glm::vec3 at = ball->position();
    float radius = 0.5f;
    if (auto* look = ball->GetComponentInChildren<MeshRenderer>()) {
        glm::vec3 s = look->object().lossyScale();
        radius = 0.5f * std::max({std::abs(s.x), std::abs(s.y), std::abs(s.z)});
    }
    std::optional<Surface> below = SurfaceUnder(*ball, at, radius, solids);
    if (!below) return std::nullopt;
    float height = std::max(at.y - radius - below->top, 0.0f);
    // Higher up, the shadow grows softer and fainter.
    float strength = 0.5f * std::clamp(1.0f - height / 14.0f, 0.0f, 1.0f);
    // At a height of 7 the strength is 0.25, and from 14 up there is no shadow.
    if (strength <= 0.0f) return std::nullopt;
    // Kept within the surface's edge, so it never hangs in the air.
    float size = std::min(radius * (3.6f + height * 0.25f), 2.0f * below->margin + radius);
    // Lifted a little, since a quad level with the top would flicker against it in the depth test.
    glm::mat4 model = glm::translate(glm::mat4(1.0f), glm::vec3(at.x, below->top + 0.02f, at.z));
    return Blob{glm::scale(model, glm::vec3(size, 1.0f, size)), strength};
}

}  // namespace app
