#pragma once
#include <glm/glm.hpp>

#include "platform/scene/Component.h"

namespace platform {

/// A burst of particles that can be played; the window draws each burst until
/// its particles die. Headless, the plays are only counted, so tests can see them.
class ParticleSystem : public Component {
public:
    SKYPUTT_COMPONENT(ParticleSystem)
    glm::vec4 color{1.0f};
    int count = 24;         ///< particles per burst
    float speed = 4.0f;     ///< world units per second at the start
    float lifetime = 0.8f;  ///< seconds
    float size = 0.3f;      ///< world units
    /// What a scene may ask for: a burst is drawn particle by particle.
    static constexpr IntRange kCountRange{0, 1000};
    /// Starts a burst at the object's world position, now.
    void Play();
    /// Bursts started since the object was made.
    int playCount() const { return _plays; }
    /// Game time of the last burst; negative before the first.
    double lastPlayTime() const { return _lastPlay; }
    /// World position the last burst started from.
    glm::vec3 lastPlayPosition() const { return _lastPosition; }
    /// The fields a scene file may set.
    static void Describe(TypeBuilder<ParticleSystem>& t);

private:
    int _plays = 0;
    double _lastPlay = -1.0;
    glm::vec3 _lastPosition{0.0f};
};

}  // namespace platform
