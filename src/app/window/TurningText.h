#pragma once
#include <glm/glm.hpp>

#include "app/window/TextLayout.h"

namespace app {

/// The geometry of a piece of 3D text that turns in the world (the start
/// screen's title): slices of the laid-out glyphs from its front (z 0) to its
/// back (z depth). Seen from behind, the text is laid out mirrored, so it reads
/// left to right from either side instead of showing its letters reversed.
class TurningText {
public:
    /// `model` places the text in the world; `camera` is where it is seen from.
    TurningText(const glm::mat4& model, const glm::vec3& camera);

    /// Whether the camera is on the text's back side (its +z side).
    bool seenFromBehind() const { return _behind; }
    /// The slice drawn `k`-th of `slices` + 1: the one farthest from the camera
    /// first, so the near face ends on top.
    int SliceAt(int k, int slices) const { return _behind ? k : slices - k; }
    /// The world corners of one glyph's quad in the slice at depth `z`, in the
    /// order min, (max.x, min.y), max, (min.x, max.y) of its texture.
    void Corners(const GlyphQuad& glyph, float z, glm::vec3 (&out)[4]) const;

private:
    glm::mat4 _model;
    bool _behind;
};

}  // namespace app
