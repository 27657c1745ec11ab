/*
 * Simulates sprays of particles on the CPU and hands them to a billboard batch. Update finds new
 * plays by comparing each system's play count with the one remembered from the last call, adds
 * bursts for them, then moves and ages the particles. Emit only reads the result, so it belongs
 * after Update in a frame.
 */
#include "app/window/ParticleBursts.h"

#include <algorithm>
#include <cmath>

#include "app/window/BillboardBatch.h"
#include "platform/scene/Scene.h"

namespace app {

namespace {

constexpr float kGravity = -9.0f;
constexpr size_t kMaxParticles = 4000;

}  // namespace

// Forgetting the counts makes the next Update treat every system as new, so a play that is still
// recent bursts again.
void ParticleBursts::Reset() {
    _seen.clear();
    _particles.clear();
}

void ParticleBursts::Update(platform::Scene& scene, double gameTime, float dt) {
    for (platform::ParticleSystem* system :
         scene.FindObjectsOfType<platform::ParticleSystem>(true)) {
        auto [it, fresh] = _seen.try_emplace(system, Seen{system, 0});
        // An address reused by a newer system counts as a new one.
        if (!fresh && it->second.system.get() != system) it->second = Seen{system, 0};
        Seen& seen = it->second;
        int plays = system->playCount();
        if (plays == seen.plays) continue;
        // Several plays in one frame share the one position the model keeps;
        // a play that is older than its particles' life has nothing left to show.
        bool recent = gameTime - system->lastPlayTime() <= system->lifetime;
        if (plays > seen.plays && recent) {
            // A count that goes from 2 to 7 gives 3 bursts, not 5.
            int bursts = std::min(plays - seen.plays, 3);
            for (int i = 0; i < bursts; ++i) Burst(*system, system->lastPlayPosition());
        }
        // Stored even when nothing was shown, so an old play is not looked at again; a count that
        // has dropped is followed down as well.
        seen.plays = plays;
    }
    std::erase_if(_seen, [](const auto& entry) { return !entry.second.system; });

    for (Particle& p : _particles) {
        p.age += dt;
        p.velocity.y += kGravity * dt;
        // The exponential makes the slowing independent of the frame rate: one step of 0.1 s and
        // two of 0.05 s both keep about 85% of the speed.
        p.velocity *= std::exp(-1.6f * dt);  // air slows the spray, as confetti
        p.position += p.velocity * dt;
    }
    // What remains has an age below its lifetime, so the fraction in Emit stays under 1.
    std::erase_if(_particles, [](const Particle& p) { return p.age >= p.lifetime; });
}

void ParticleBursts::Burst(const platform::ParticleSystem& system, glm::vec3 at) {
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    int count = std::clamp(system.count, 0, 500);
    for (int i = 0; i < count && _particles.size() < kMaxParticles; ++i) {
        // A direction in the upper half, leaning outward.
        float theta = unit(_random) * 6.2831853f;
        float up = 0.25f + 0.75f * unit(_random);
        // Chosen to give the direction length 1: up = 0.6 gives side = 0.8. Since `up` is at least
        // 0.25, no particle starts level or downward.
        float side = std::sqrt(std::max(0.0f, 1.0f - up * up));
        glm::vec3 direction(std::cos(theta) * side, up, std::sin(theta) * side);
        float speed = system.speed * (0.55f + 0.45f * unit(_random));
        float shade = 0.85f + 0.3f * unit(_random);
        glm::vec4 color(glm::min(glm::vec3(system.color) * shade, glm::vec3(1.0f)), system.color.a);
        // The lower bound also keeps Emit from dividing by zero when a system's lifetime is 0.
        float lifetime = std::max(0.05f, system.lifetime * (0.7f + 0.3f * unit(_random)));
        _particles.push_back({at, direction * speed, color,
                              system.size * (0.7f + 0.6f * unit(_random)), 0.0f, lifetime});
    }
}

void ParticleBursts::Emit(BillboardBatch& batch) const {
    for (const Particle& p : _particles) {
        // Halfway through its life a particle has 70% of its size and 75% of its alpha; near the
        // end it is at 40% and almost clear.
        float t = p.age / p.lifetime;
        float half = 0.5f * p.size * (1.0f - 0.6f * t);
        glm::vec4 color = p.color;
        color.a *= 1.0f - t * t;
        batch.Add(p.position, glm::vec2(-half), glm::vec2(half), glm::vec2(0.0f), glm::vec2(1.0f),
                  color, BillboardBatch::Look::Particle);
    }
}

}  // namespace app
