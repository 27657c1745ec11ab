#include "app/window/TurningText.h"

namespace app {

TurningText::TurningText(const glm::mat4& model, const glm::vec3& camera) : _model(model) {
    const glm::vec3 toCamera = camera - glm::vec3(model[3]);
    const glm::vec3 back = glm::vec3(model * glm::vec4(0.0f, 0.0f, 1.0f, 0.0f));
    _behind = glm::dot(toCamera, back) > 0.0f;
}

void TurningText::Corners(const GlyphQuad& glyph, float z, glm::vec3 (&out)[4]) const {
    // The layout is centred on x = 0: from behind, each glyph goes to the other
    // side and is drawn flipped, which the back view flips once more.
    const float side = _behind ? -1.0f : 1.0f;
    const glm::vec2 at[4] = {
        glyph.min, {glyph.max.x, glyph.min.y}, glyph.max, {glyph.min.x, glyph.max.y}};
    for (int i = 0; i < 4; ++i)
        out[i] = glm::vec3(_model * glm::vec4(side * at[i].x, at[i].y, z, 1.0f));
}

}  // namespace app
