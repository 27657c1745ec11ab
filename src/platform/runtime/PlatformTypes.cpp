/*
 * Builds the runtime's list of component types by having the physics, render, UI and advert areas
 * append theirs in turn, then adding the audio source itself.
 */
#include "platform/runtime/PlatformTypes.h"

#include "platform/scene/AudioSource.h"
#include "platform/scene/TypeInfo.h"

namespace platform {

// Each runtime area lists its own types.
void AddPhysicsTypes(std::vector<TypeInfo>& types);
void AddRenderTypes(std::vector<TypeInfo>& types);
void AddUiTypes(std::vector<TypeInfo>& types);
void AddAdTypes(std::vector<TypeInfo>& types);

void AddPlatformTypes(std::vector<TypeInfo>& types) {
    AddPhysicsTypes(types);
    AddRenderTypes(types);
    AddUiTypes(types);
    AddAdTypes(types);
    AddType<AudioSource>(types);
}

}  // namespace platform
