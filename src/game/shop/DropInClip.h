#pragma once
#include <glm/glm.hpp>

#include "platform/scene/Component.h"

namespace game {

/// A button's one-clip animation: when played it drops the object from wherever
/// it waits to its authored anchored position, overshooting a little.
class DropInClip : public platform::Component {
public:
    SKYPUTT_COMPONENT(DropInClip)

    /// Authored: where the clip ends, as an anchored position.
    glm::vec2 target{0.0f};
    /// Authored: the clip's length in seconds.
    float duration = 0.6f;

    /// Plays the clip from the object's present position.
    void Play();

    /// The scene fields and the operations a button may call.
    static void Describe(platform::TypeBuilder<DropInClip>& t);
};

}  // namespace game
