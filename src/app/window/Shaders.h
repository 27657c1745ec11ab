#pragma once
#include <string>

namespace app {

/// The window's shader bodies. Each is written in the common part of GLSL 330
/// core and GLSL ES 300 (explicit attribute locations, in/out, texture(), one
/// colour output); ShaderProgram puts the version line in front. Pictures that
/// share a vertex shader and a draw's state share one program, the choice among
/// them a uniform set per draw: the driver builds the code of each program at its
/// first draw, which a window's first frame waits for.
struct Shaders {
    /// Lit, fogged meshes.
    static std::string MeshVertex();
    static std::string MeshFragment();
    /// The sky gradient behind everything, with the sun's glow.
    static std::string SkyVertex();
    static std::string SkyFragment();
    /// Flat pictures lying on surfaces: target rings and the ball's shadow blob.
    static std::string DecalVertex();
    /// Target rings or the shadow blob, by the uniform uDecal (0 or 1).
    static std::string DecalFragment();
    /// Camera-facing quads: trajectory dots, particles and world text.
    static std::string BillboardVertex();
    /// Every look (BillboardBatch::Look) by the uniform uLook.
    static std::string BillboardFragment();
    /// The 2D canvas: shaped images, coins, soft shadows and text.
    static std::string UiVertex();
    /// Every shape (UiBatch::Shape) by the uniform uShape.
    static std::string UiFragment();
};

}  // namespace app
