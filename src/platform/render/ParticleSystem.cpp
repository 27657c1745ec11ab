#include "platform/render/ParticleSystem.h"

#include "platform/core/Time.h"

namespace platform {

void ParticleSystem::Play() {
    ++_plays;
    _lastPlay = time().time;
    _lastPosition = object().position();
}

}  // namespace platform
