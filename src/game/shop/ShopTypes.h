#pragma once
#include <vector>

#include "platform/scene/TypeInfo.h"

namespace game {

/// Adds the component types of this folder to the registry list.
void AddShopTypes(std::vector<platform::TypeInfo>& types);

}  // namespace game
