#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <random>
#include <unordered_map>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/render/ParticleSystem.h"

namespace platform {
class Scene;
}  // namespace platform

namespace app {

class BillboardBatch;

/// The live particles of every burst the scene's ParticleSystems played: each
/// new play starts `count` particles at the play position that fly out, fall,
/// shrink and fade over `lifetime` seconds. Purely a look; the game never
/// reads them, so they use their own random source.
class ParticleBursts {
public:
    /// Starts bursts for plays made since the last call and moves the particles on.
    void Update(platform::Scene& scene, double gameTime, float dt);
    void Emit(BillboardBatch& batch) const;
    size_t live() const { return _particles.size(); }
    /// A fresh scene: the old systems and their particles are gone.
    void Reset();

private:
    struct Seen {
        platform::Ref<platform::ParticleSystem> system;
        int plays = 0;
    };
    struct Particle {
        glm::vec3 position;
        glm::vec3 velocity;
        glm::vec4 color;
        float size;
        float age;
        float lifetime;
    };
    void Burst(const platform::ParticleSystem& system, glm::vec3 at);

    std::unordered_map<const platform::ParticleSystem*, Seen> _seen;
    std::vector<Particle> _particles;
    std::minstd_rand _random{20240611u};
};

}  // namespace app
