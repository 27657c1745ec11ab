#include "app/window/TargetRings.h"

#include <cstdio>

namespace app {

namespace {

std::string Vec3(const glm::vec3& c) {
    char text[64];
    std::snprintf(text, sizeof text, "vec3(%.4f, %.4f, %.4f)", static_cast<double>(c.r),
                  static_cast<double>(c.g), static_cast<double>(c.b));
    return text;
}

std::string Float(float v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.4f", static_cast<double>(v));
    return text;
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
