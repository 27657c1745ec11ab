/*
 * Records a burst as a running count, a game time and a world position, and simulates no particles
 * here; playing again overwrites the time and place while the count keeps growing.
 */
#include "platform/render/ParticleSystem.h"

#include "platform/core/Time.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/TypeInfo.h"

namespace platform {

void ParticleSystem::Describe(TypeBuilder<ParticleSystem>& t) {
    t.Field("color", &ParticleSystem::color)
        .Field("count", &ParticleSystem::count, kCountRange)
        .Field("speed", &ParticleSystem::speed)
        .Field("lifetime", &ParticleSystem::lifetime)
        .Field("size", &ParticleSystem::size);
}

void ParticleSystem::Play() {
    ++_plays;
    _lastPlay = time().time;
    _lastPosition = object().position();
}

}  // namespace platform
