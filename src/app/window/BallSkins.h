#pragma once
#include <glm/glm.hpp>

#include "app/window/MeshFactory.h"

namespace app {

/// The ball skins, painted in code onto a finely divided sphere: Golf (white,
/// dimpled), V (volleyball panels), Beach (six coloured wedges), Cricket (red,
/// white seam), Magic (midnight purple, gold stars), Pixar (yellow, blue band,
/// red stars), Poke (red over white, black band and button), Smoke (grey
/// marble), Soccer (white, black patches) and Tennis (yellow-green, white seam).
/// The sphere spans the unit cube like the plain one, so a skin never changes
/// the ball's size.
class BallSkins {
public:
    static constexpr int kCount = 10;

    /// The painted sphere of skin `id` (0..kCount-1); other ids give skin 0.
    static MeshData Build(int id);
    /// The colour of skin `id` seen along the unit direction `d` from the centre
    /// (x right, y up, z forward).
    static glm::vec3 Paint(int id, glm::vec3 d);
};

}  // namespace app
