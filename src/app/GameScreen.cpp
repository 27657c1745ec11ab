/*
 * Converts a real screen's size to game pixels of the same shape, rounding the side that grows,
 * and scales insets by the ratio between the two sizes.
 */
#include "app/GameScreen.h"

#include <cmath>
#include <cstdint>

namespace app {

glm::ivec2 GameScreen::Of(glm::ivec2 shape) {
    if (shape.x <= 0 || shape.y <= 0) return kReference;
    // 64 bits keep the cross products below from overflowing on large sizes.
    const int64_t w = shape.x, h = shape.y;
    // Taller than the reference (or as tall): the width stays, the height grows.
    if (h * kReference.x >= w * kReference.y) {
        // A 1170 x 2532 screen gives 1080 * 2532 / 1170 = 2337.2, so 1080 x 2337.
        const double height =
            static_cast<double>(kReference.x) * static_cast<double>(h) / static_cast<double>(w);
        return {kReference.x, static_cast<int>(std::lround(height))};
    }
    const double width =
        static_cast<double>(kReference.y) * static_cast<double>(w) / static_cast<double>(h);
    return {static_cast<int>(std::lround(width)), kReference.y};
}

platform::ScreenInsets GameScreen::Scaled(const platform::ScreenInsets& insets, glm::ivec2 shape) {
    // No size means no ratio: the divisions below need both sides above 0.
    if (shape.x <= 0 || shape.y <= 0) return {};
    const glm::vec2 game(Of(shape));
    const float sx = game.x / static_cast<float>(shape.x);
    const float sy = game.y / static_cast<float>(shape.y);
    return {insets.top * sy, insets.bottom * sy, insets.left * sx, insets.right * sx};
}

}  // namespace app
