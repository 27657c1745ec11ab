#pragma once

namespace game {

/// Where the view ends at a world depth z: the scenery spreads islands and
/// clouds inside these bounds so that they can be seen.
class CameraEdge {
public:
    /// The largest sideways distance |x| still in view at depth z.
    static float XPositionByZ(float z) { return 0.2719f * z; }
    /// The lowest height still above the view's lower edge at depth z.
    static float YPositionByZ(float z) { return -0.35f * z; }
};

}  // namespace game
