#pragma once
#include <glm/glm.hpp>
#include <limits>

#include "platform/scene/Component.h"
#include "platform/scene/Prefab.h"

namespace game {

/// Scatters the islands over the view when the scene starts: each at a random
/// depth, height and side place inside the view, never right on the line of
/// the course, at a random tilt, turn and size, set to leap ahead of the ball.
class EnvironmentSpawn : public platform::Component {
public:
    SKYPUTT_COMPONENT(EnvironmentSpawn)

    /// The island template; the islands are made under this object.
    platform::Prefab templateToSpawn;
    /// How many islands.
    int objectCount = 20;
    /// What a scene may ask for: each island is objects, colliders and tweens.
    static constexpr platform::IntRange kObjectCountRange{0, 1000};
    /// Lowest and highest height (the lowest -inf: the view's lower edge).
    glm::vec2 rangeYPosition{-std::numeric_limits<float>::infinity(), 9.0f};
    /// Nearest and farthest depth.
    glm::vec2 rangeZPosition{20.0f, 200.0f};

    void Start() override;
    /// One island at a random place.
    void SpawnIsland();

    /// How far an island is pushed out from the course's line.
    static constexpr float kClearOfCourse = 3.0f;
    /// `x` moved 3 outward when it lies within 3 of the course's line.
    static float ClearOfCourse(float x);

    static void Describe(platform::TypeBuilder<EnvironmentSpawn>& t);
};

}  // namespace game
