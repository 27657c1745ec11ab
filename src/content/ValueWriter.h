#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>

#include "platform/render/MeshRenderer.h"

namespace content {

/// Live values written back in the form the scene file reads them. A float is
/// written with the fewest digits that read back as the same float (2.4, not
/// 2.4000000953674316), and as a whole number when it is one, so a value that
/// is read and written again comes out the same.
class ValueWriter {
public:
    /// A number; NaN and infinities throw std::domain_error.
    static nlohmann::ordered_json Number(float value);
    static nlohmann::ordered_json Vector(const glm::vec3& value);
    static nlohmann::ordered_json Vector(const glm::vec4& value);
    /// Euler angles in degrees, [x, y, z], rounded to a thousandth of a degree.
    static nlohmann::ordered_json Rotation(const glm::quat& value);
    static nlohmann::ordered_json Material(const platform::Material& value);
};

}  // namespace content
