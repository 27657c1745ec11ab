#pragma once
#include <glm/glm.hpp>

namespace platform {
class FieldSource;
}  // namespace platform

namespace game {

/// Reads a scenery height range [lowest, highest] from the scene. The lowest may
/// be written "-inf": the lower edge of the view at the object's depth.
glm::vec2 ReadHeightRange(const platform::FieldSource& source);

}  // namespace game
