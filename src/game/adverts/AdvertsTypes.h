#pragma once
#include <string>
#include <vector>

#include "platform/scene/TypeInfo.h"

namespace game {

/// Adds the component types of this folder to the registry list.
void AddAdvertsTypes(std::vector<platform::TypeInfo>& types);

/// The placements whose advert unit identifiers the configuration must hold.
std::vector<std::string> AdvertPlacementNames();

}  // namespace game
