#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace support {

/// The shipped assets/scene.json as JSON.
nlohmann::json ShippedScene();
/// A scene of the shipped scene's root objects with these names (in that order)
/// and every prefab, for tests that play one part of the game on its own.
nlohmann::json ShippedSceneWith(const std::vector<std::string>& names);

}  // namespace support
