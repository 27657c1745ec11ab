#pragma once
#include <vector>

#include "platform/scene/TypeInfo.h"

namespace platform {

/// Adds the runtime's own component types (physics, render, UI, audio) to the registry list.
void AddPlatformTypes(std::vector<TypeInfo>& types);

}  // namespace platform
