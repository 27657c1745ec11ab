#include "content/ValueWriter.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include "platform/scene/SceneObject.h"

namespace content {

using nlohmann::ordered_json;

ordered_json ValueWriter::Number(float value) {
    if (!std::isfinite(value)) throw std::domain_error("a value that is not a number");
    constexpr float kWhole = 1e7f;  // below this every whole float is exact as an integer
    if (value == std::floor(value) && std::abs(value) < kWhole)
        return static_cast<int64_t>(value);  // -0 comes out as 0 too
    char text[32];
    auto [end, error] = std::to_chars(text, text + sizeof text, value);
    double shortest = value;
    if (error == std::errc()) std::from_chars(text, end, shortest);
    return shortest;
}

ordered_json ValueWriter::Vector(const glm::vec3& value) {
    return ordered_json::array({Number(value.x), Number(value.y), Number(value.z)});
}

ordered_json ValueWriter::Vector(const glm::vec4& value) {
    return ordered_json::array(
        {Number(value.x), Number(value.y), Number(value.z), Number(value.w)});
}

ordered_json ValueWriter::Rotation(const glm::quat& value) {
    // The inverse of how the file is read: glm's Euler angles, x then y then z.
    glm::vec3 degrees = glm::degrees(glm::eulerAngles(value));
    constexpr float kSteps = 1000.0f;
    for (int i = 0; i < 3; ++i) degrees[i] = std::round(degrees[i] * kSteps) / kSteps;
    return Vector(degrees);
}

ordered_json ValueWriter::Material(const platform::Material& value) {
    ordered_json out = ordered_json::object();
    out["name"] = value.name;
    out["color"] = Vector(value.color);
    out["shininess"] = Number(value.shininess);
    return out;
}

}  // namespace content
