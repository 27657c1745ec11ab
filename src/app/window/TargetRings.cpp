#include "app/window/TargetRings.h"

#include <cmath>

namespace app {

namespace {

/// A number of [0, 10) with four decimals, as GLSL reads it; by hand, since the
/// shaders are built before the first frame and printf's machinery would come
/// along into the browser's first part for these few numbers.
std::string Float(float v) {
    const long fixed = std::lround(static_cast<double>(v) * 10000.0);
    std::string decimals = std::to_string(fixed % 10000);
    decimals.insert(0, 4 - decimals.size(), '0');
    return std::to_string(fixed / 10000) + "." + decimals;
}

std::string Vec3(const glm::vec3& c) {
    return "vec3(" + Float(c.r) + ", " + Float(c.g) + ", " + Float(c.b) + ")";
}

}  // namespace

std::string TargetRingConstants() {
    const size_t rings = kTargetRings.size();
    std::string colours = "const vec3 kRingColour[" + std::to_string(rings) + "] = vec3[](";
    std::string edges = "const float kRingEdge[" + std::to_string(rings) + "] = float[](";
    for (size_t i = 0; i < rings; ++i) {
        const char* comma = i + 1 < rings ? ", " : ");\n";
        colours += Vec3(kTargetRings[i].colour) + comma;
        edges += Float(kTargetRings[i].outer) + comma;
    }
    return colours + edges;
}

}  // namespace app
