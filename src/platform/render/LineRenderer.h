#pragma once
#include <glm/glm.hpp>
#include <vector>

#include "platform/scene/Component.h"

namespace platform {

/// A polyline in the world; only the first `positionCount` points are drawn
/// (the window draws it as dots facing the camera).
class LineRenderer : public Component {
public:
    SKYPUTT_COMPONENT(LineRenderer)
    glm::vec4 color{1.0f};
    float width = 0.25f;  ///< world units
    /// Replaces the world points; the count is set apart, so a shorter count hides the tail.
    void SetPositions(std::vector<glm::vec3> points) { _points = std::move(points); }
    /// How many of the points are drawn; negative counts read as 0 (hidden).
    void SetPositionCount(int count) { _count = count < 0 ? 0 : count; }
    /// The point count as set, which may exceed the points given.
    int positionCount() const { return _count; }
    /// Every point given, drawn or not.
    const std::vector<glm::vec3>& points() const { return _points; }
    /// The drawn points: the first positionCount that exist.
    std::vector<glm::vec3> DrawnPoints() const;
    /// The fields a scene file may set.
    static void Describe(TypeBuilder<LineRenderer>& t);

private:
    std::vector<glm::vec3> _points;
    int _count = 0;
};

}  // namespace platform
