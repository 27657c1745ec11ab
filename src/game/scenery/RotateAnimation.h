#pragma once
#include <glm/glm.hpp>

#include "platform/scene/Component.h"

namespace game {

/// A prop that turns on the spot for ever: `angle` degrees about its own
/// `axis` every `time` seconds, one turn after the other.
class RotateAnimation : public platform::Component {
public:
    SKYPUTT_COMPONENT(RotateAnimation)

    glm::vec3 axis{0.0f, 1.0f, 0.0f};
    float angle = 360.0f;
    float time = 4.0f;

    void Start() override;
    /// Clouds and props end every tween of the scene when they go.
    void OnDestroy() override;
    /// One turn; the next begins when it completes.
    void Turn();

    static void Describe(platform::TypeBuilder<RotateAnimation>& t);
};

}  // namespace game
