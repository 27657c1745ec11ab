#include "platform/render/LineRenderer.h"

#include "platform/scene/TypeInfo.h"

#include <algorithm>

namespace platform {

void LineRenderer::Describe(TypeBuilder<LineRenderer>& t) {
    t.Field("color", &LineRenderer::color).Field("width", &LineRenderer::width);
}

std::vector<glm::vec3> LineRenderer::DrawnPoints() const {
    // A count beyond the points given draws what there is.
    size_t drawn = std::min(_points.size(), static_cast<size_t>(_count));
    return {_points.begin(), _points.begin() + static_cast<std::ptrdiff_t>(drawn)};
}

}  // namespace platform
