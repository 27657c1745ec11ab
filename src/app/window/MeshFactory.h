#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <string>
#include <vector>

namespace app {

/// One corner of a generated mesh.
struct MeshVertex {
    glm::vec3 position;
    glm::vec3 normal;
    /// A colour of the model's own that replaces the material's where its
    /// alpha is 1 (the flag's white pole); 0 takes the material.
    glm::vec4 paint{0.0f};
};

/// A generated shape on the CPU, ready to be uploaded. Triangles wind
/// counter-clockwise seen from outside (the right-hand rule gives the normal).
struct MeshData {
    std::vector<MeshVertex> vertices;
    std::vector<uint32_t> indices;
    bool twoSided = false;  ///< thin cloth: both faces are drawn
};

/// Builds the shapes the render model names: "sphere", "box", "cylinder",
/// "cone", "flag", "torus", "capsule" and the scenery's "island", "cloud" and
/// "balloon", each spanning the unit cube
/// (-0.5..0.5) in local space, as the scene's scales expect.
class MeshFactory {
public:
    /// The shape of that name; an unknown name gives a box (`known` says which).
    static MeshData Build(const std::string& name, bool* known = nullptr);
    /// Every name Build knows.
    static const std::vector<std::string>& Names();
    /// Turns every triangle so that it winds counter-clockwise around its normals.
    static void OrientTriangles(MeshData& mesh);

private:
    /// A point of a profile turned around the y axis: radius, height and the
    /// profile's normal (radial part, y part).
    struct ProfilePoint {
        float radius;
        float y;
        float normalRadial;
        float normalY;
    };
    using Strip = std::vector<ProfilePoint>;

    static MeshData Lathe(const std::vector<Strip>& strips, int segments);
    static MeshData Box();
    static MeshData Flag();
    /// The scenery's one-draw shapes: "island", "cloud" and "balloon".
    static MeshData Scenery(const std::string& name);
    /// Appends `part`, moved by `offset` and painted (see MeshVertex::paint).
    static void Append(MeshData& mesh, const MeshData& part, glm::vec3 offset, glm::vec4 paint);
    static std::vector<Strip> SphereProfile(float radius, float halfHeight, float centreY,
                                            float from, float to, int steps);
};

}  // namespace app
