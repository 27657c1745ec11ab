#pragma once
#include <cstdint>
#include <glm/glm.hpp>

#include "platform/scene/TypeInfoFwd.h"

namespace game {

/// What a stick changes: how far the preview reaches and where its model sits.
struct StickSettings {
    /// Points of the trajectory preview while this stick is current.
    int32_t trajectoryPointsCount = 0;
    /// What a scene may ask for: the preview steps the flight point by point.
    static constexpr platform::IntRange kPointsRange{0, 1000};
    /// Authored with each stick; the shot's strength does not depend on the stick.
    float ballSpeed = 0.0f;
    /// Local position of the stick's model under the swing's pivot.
    glm::vec3 stickPosition{0.0f};

    /// The scene fields of the record.
    static void Describe(platform::TypeBuilder<StickSettings>& t);
};

}  // namespace game
