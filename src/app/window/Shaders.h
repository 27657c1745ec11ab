#pragma once
#include <string>

namespace app {

/// The window's shader bodies. Each is written in the common part of GLSL 330
/// core and GLSL ES 300 (explicit attribute locations, in/out, texture(), one
/// colour output); ShaderProgram puts the version line in front. The driver builds
/// each program's code at its first draw, which the window's first frame waits
/// for, so pictures of about the same cost per pixel share a program and a
/// uniform picks one per draw; a costly picture (text, the coin) keeps a program
/// of its own, since a software renderer runs every branch of a shader for each
/// pixel.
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
    /// Sprites: dots and particles, by the uniform uLook; or world text.
    enum class BillboardProgram { Sprites, Text };
    static std::string BillboardFragment(BillboardProgram program);
    /// The 2D canvas: shaped images, coins, soft shadows and text.
    static std::string UiVertex();
    /// Shapes: panels, circles and soft shadows, by the uniform uShape; coins; or text.
    enum class UiProgram { Shapes = 0, Coin = 1, Text = 2 };
    static std::string UiFragment(UiProgram program);
};

}  // namespace app
