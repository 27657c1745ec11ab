#pragma once
#include <string>

namespace app {

/// The window's shader bodies. Each is written in the common part of GLSL 330
/// core and GLSL ES 300 (explicit attribute locations, in/out, texture(), one
/// colour output); ShaderProgram puts the version line in front.
struct Shaders {
    /// Lit, fogged meshes.
    static std::string MeshVertex();
    static std::string MeshFragment();
    /// The sky gradient behind everything, with the sun's glow.
    static std::string SkyVertex();
    static std::string SkyFragment();
    /// Flat pictures lying on surfaces: target rings and the ball's shadow blob.
    static std::string DecalVertex();
    /// 0: target rings; 1: the shadow blob.
    static std::string DecalFragment(int mode);
    /// Camera-facing quads: trajectory dots, particles and world text.
    static std::string BillboardVertex();
    /// One program per look (BillboardBatch::Look), each with only its own code.
    static std::string BillboardFragment(int look);
    /// The 2D canvas: shaped images, coins, soft shadows and text.
    static std::string UiVertex();
    /// One program per shape (UiBatch::Shape), each with only its own code.
    static std::string UiFragment(int shape);
};

}  // namespace app
