/*
 * Generates the vertices and indices of a shape chosen by name. Round shapes start as profiles,
 * strips of points that Lathe turns around the y axis; the box and the flag's cloth are laid out
 * directly, and Append joins painted parts into one mesh. The builders need not agree on winding,
 * because Build passes each result through OrientTriangles, which relies on the normals pointing
 * outward. A new shape needs a branch in Build and an entry in Names.
 */
#include "app/window/MeshFactory.h"

#include <cmath>

#include "app/window/Angles.h"

namespace app {

namespace {

constexpr int kSegments = 32;  // smooth enough at a phone's size, and light on vertices

}  // namespace

const std::vector<std::string>& MeshFactory::Names() {
    static const std::vector<std::string> names = {"sphere", "box",    "cylinder", "cone",
                                                   "flag",   "torus",  "capsule",  "island",
                                                   "cloud",  "balloon"};
    return names;
}

MeshData MeshFactory::Build(const std::string& name, bool* known) {
    if (known) *known = true;
    MeshData mesh;
    if (name == "sphere") {
        // 16 steps from pole to pole give 17 rows of 33 vertices, 561 in all. The pole rows shrink
        // to a point, so half of the triangles touching them have no area.
        mesh = Lathe(SphereProfile(0.5f, 0.5f, 0.0f, 0.0f, kPi, 16), kSegments);
    } else if (name == "cylinder") {
        // Cap, side and cap are separate strips: the rim points appear twice with different
        // normals, which keeps the edges sharp under lighting.
        mesh = Lathe({{{0.0f, 0.5f, 0.0f, 1.0f}, {0.5f, 0.5f, 0.0f, 1.0f}},
                      {{0.5f, 0.5f, 1.0f, 0.0f}, {0.5f, -0.5f, 1.0f, 0.0f}},
                      {{0.5f, -0.5f, 0.0f, -1.0f}, {0.0f, -0.5f, 0.0f, -1.0f}}},
                     kSegments);
    } else if (name == "cone") {
        // Side normals lean up by radius / height.
        glm::vec2 n = glm::normalize(glm::vec2(1.0f, 0.5f));
        // The side runs along (0.5, -1) in radius and height, and its normal along (1, 0.5): 0.5 -
        // 0.5 = 0, so they are perpendicular.
        mesh = Lathe({{{0.0f, 0.5f, n.x, n.y}, {0.5f, -0.5f, n.x, n.y}},
                      {{0.5f, -0.5f, 0.0f, -1.0f}, {0.0f, -0.5f, 0.0f, -1.0f}}},
                     kSegments);
    } else if (name == "torus") {
        // The tube's circle has radius 0.15 around a point 0.35 from the axis, so it reaches 0.5
        // outward. Its 25th point repeats the first, which closes the tube without wrapping an
        // index.
        Strip ring;
        for (int i = 0; i <= 24; ++i) {
            float a = 2.0f * kPi * static_cast<float>(i) / 24.0f;
            ring.push_back(
                {0.35f + 0.15f * std::cos(a), 0.15f * std::sin(a), std::cos(a), std::sin(a)});
        }
        mesh = Lathe({ring}, kSegments);
    } else if (name == "capsule") {
        // A capsule of twice its width, squeezed into the unit cube: the caps are
        // half-ellipsoids a quarter high, joined by a straight middle.
        std::vector<Strip> strips = SphereProfile(0.5f, 0.25f, 0.25f, 0.0f, kPi * 0.5f, 12);
        // Both ends carry the same sideways normal as the caps' edges, so no crease shows where
        // they meet.
        strips.push_back({{0.5f, 0.25f, 1.0f, 0.0f}, {0.5f, -0.25f, 1.0f, 0.0f}});
        for (Strip& s : SphereProfile(0.5f, 0.25f, -0.25f, kPi * 0.5f, kPi, 12))
            strips.push_back(s);
        mesh = Lathe(strips, kSegments);
    } else if (name == "flag") {
        mesh = Flag();
    } else if (name == "island" || name == "cloud" || name == "balloon") {
        mesh = Scenery(name);
    } else {
        // "box" has no branch of its own, so it shares this one with unknown names and is told
        // apart only by `known`.
        if (known) *known = name == "box";
        mesh = Box();
    }
    OrientTriangles(mesh);
    return mesh;
}

// The angle `phi` is measured from the top, so 0 to pi gives a whole ellipsoid and half that range
// a cap. Halfway through a whole one, `r` is `radius` and `y` is `centreY`. `steps`, `radius` and
// `halfHeight` must not be 0, as each is a divisor.
std::vector<MeshFactory::Strip> MeshFactory::SphereProfile(float radius, float halfHeight,
                                                           float centreY, float from, float to,
                                                           int steps) {
    Strip strip;
    for (int i = 0; i <= steps; ++i) {
        float phi = from + (to - from) * static_cast<float>(i) / static_cast<float>(steps);
        float r = radius * std::sin(phi);
        float y = centreY + halfHeight * std::cos(phi);
        // An ellipsoid's normal: the position divided by the squared half-axes.
        glm::vec2 n = glm::vec2(std::sin(phi) / radius, std::cos(phi) / halfHeight);
        // With radius 0.5 and half height 0.25, phi = pi/4 gives (1.41, 2.83), scaled to (0.45,
        // 0.89): the flattened cap faces more upward than a sphere would there.
        n = glm::normalize(n);
        strip.push_back({r, y, n.x, n.y});
    }
    return {strip};
}

// Each strip becomes its own grid of vertices, one row per profile point, and shares none with the
// next strip. Smooth shading therefore stays within a strip, and a crease is made by starting a
// new one.
MeshData MeshFactory::Lathe(const std::vector<Strip>& strips, int segments) {
    MeshData mesh;
    for (const Strip& strip : strips) {
        uint32_t base = static_cast<uint32_t>(mesh.vertices.size());
        // One column more than `segments`: the last lies on the first at a full turn, so the quads
        // need no wrap-around.
        uint32_t columns = static_cast<uint32_t>(segments + 1);
        for (const ProfilePoint& p : strip) {
            for (int s = 0; s <= segments; ++s) {
                float theta = 2.0f * kPi * static_cast<float>(s) / static_cast<float>(segments);
                float c = std::cos(theta);
                float si = std::sin(theta);
                glm::vec3 normal(p.normalRadial * c, p.normalY, p.normalRadial * si);
                mesh.vertices.push_back(
                    {{p.radius * c, p.y, p.radius * si}, glm::normalize(normal)});
            }
        }
        // Written as `row + 1 < size` so that an empty strip does not wrap below zero; a strip of
        // one point makes no triangles either.
        for (uint32_t row = 0; row + 1 < strip.size(); ++row) {
            for (uint32_t s = 0; s < static_cast<uint32_t>(segments); ++s) {
                // `a` and `b` are the same column in neighbouring rows. With 32 segments, row 1
                // and s 0 give base + 33 and base + 66, and the quad is split along a to b + 1.
                uint32_t a = base + row * columns + s;
                uint32_t b = a + columns;
                mesh.indices.insert(mesh.indices.end(), {a, b, b + 1, a, b + 1, a + 1});
            }
        }
    }
    return mesh;
}

// Four vertices per face, 24 in all, because a corner shared between faces could carry only one
// normal.
MeshData MeshFactory::Box() {
    MeshData mesh;
    const glm::vec3 normals[6] = {{1, 0, 0},  {-1, 0, 0}, {0, 1, 0},
                                  {0, -1, 0}, {0, 0, 1},  {0, 0, -1}};
    for (const glm::vec3& n : normals) {
        // Two axes across the face, then its four corners.
        glm::vec3 u = std::abs(n.y) > 0.5f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0);
        // For n = (1, 0, 0), u is (0, 1, 0) and v is (0, 0, 1), so corner (-1, -1) lands at (0.5,
        // -0.5, -0.5).
        glm::vec3 v = glm::cross(n, u);
        uint32_t base = static_cast<uint32_t>(mesh.vertices.size());
        for (glm::vec2 corner :
             {glm::vec2(-1, -1), glm::vec2(1, -1), glm::vec2(1, 1), glm::vec2(-1, 1)})
            mesh.vertices.push_back({0.5f * (n + u * corner.x + v * corner.y), n});
        mesh.indices.insert(mesh.indices.end(),
                            {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    return mesh;
}

MeshData MeshFactory::Flag() {
    // A golf flag: a white pole up the left of the cube with a knob on top, and
    // cloth at its top that waves more toward its free end. The cloth takes the
    // material's colour.
    MeshData mesh;
    // The cloth is a single sheet with normals on one side only, so it has to be drawn from behind
    // too.
    mesh.twoSided = true;
    const float pole = -0.44f;
    const int columns = 20;
    const int rows = 4;
    const float bottom = 0.08f, top = 0.44f;
    auto wave = [&](float x) {
        // `t` is 0 at the pole and 1 at the free edge, and it scales the wave, so the cloth stays
        // at z = 0 where it is attached. At the free edge z is 0.08 * sin(396 degrees), about
        // 0.047.
        float t = (x - pole) / (0.5f - pole);
        return 0.08f * t * std::sin(t * 2.0f * kPi * 1.1f);
    };
    for (int r = 0; r <= rows; ++r) {
        for (int c = 0; c <= columns; ++c) {
            float x = pole + (0.5f - pole) * static_cast<float>(c) / columns;
            float y = bottom + (top - bottom) * static_cast<float>(r) / rows;
            // The slope is measured across 0.02 around x. The tangent is (1, 0, slope), so
            // (-slope, 0, 1) is perpendicular to it.
            float slope = (wave(x + 0.01f) - wave(x - 0.01f)) / 0.02f;
            mesh.vertices.push_back(
                {{x, y, wave(x)}, glm::normalize(glm::vec3(-slope, 0.0f, 1.0f))});
        }
    }
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            // A row holds 21 vertices, so r = 1 and c = 0 give a = 21 and b = 42. The cloth must
            // stay first in the mesh, as these indices have no base added.
            uint32_t a = static_cast<uint32_t>(r * (columns + 1) + c);
            uint32_t b = a + static_cast<uint32_t>(columns + 1);
            mesh.indices.insert(mesh.indices.end(), {a, a + 1, b + 1, a, b + 1, b});
        }
    }
    const glm::vec4 white(0.96f, 0.96f, 0.94f, 1.0f);
    const float radius = 0.03f;
    MeshData stick = Lathe({{{0.0f, 0.45f, 0.0f, 1.0f}, {radius, 0.45f, 0.0f, 1.0f}},
                            {{radius, 0.45f, 1.0f, 0.0f}, {radius, -0.5f, 1.0f, 0.0f}}},
                           12);
    Append(mesh, stick, glm::vec3(pole, 0.0f, 0.0f), white);
    MeshData knob = Lathe(SphereProfile(0.05f, 0.05f, 0.0f, 0.0f, kPi, 8), 12);
    Append(mesh, knob, glm::vec3(pole, 0.46f, 0.0f), glm::vec4(1.0f, 0.85f, 0.3f, 1.0f));
    return mesh;
}

// Any name but "island" and "cloud" gives the balloon, so Build must pass only the names handled
// here.
MeshData MeshFactory::Scenery(const std::string& name) {
    // The scenery is many small things around the course: each is one low-poly
    // mesh, its parts painted, so it costs one draw of a few hundred corners.
    MeshData mesh;
    if (name == "island") {
        // A grassy cap over a rock that tapers to a point, both six-sided.
        const glm::vec4 grass(0.42f, 0.78f, 0.36f, 1.0f), rock(0.6f, 0.5f, 0.42f, 1.0f);
        glm::vec2 side = glm::normalize(glm::vec2(1.0f, -0.45f));
        Append(mesh,
               Lathe({{{0.0f, 0.5f, 0.0f, 1.0f}, {0.5f, 0.5f, 0.0f, 1.0f}},
                      {{0.5f, 0.5f, 1.0f, 0.0f}, {0.5f, 0.3f, 1.0f, 0.0f}}},
                     6),
               glm::vec3(0.0f), grass);
        // The first strip is the narrow ledge under the cap, from radius 0.5 in to 0.47; the
        // second is the rock's side, running down to a point at y = -0.5.
        Append(mesh,
               Lathe({{{0.5f, 0.3f, 0.0f, -1.0f}, {0.47f, 0.3f, side.x, side.y}},
                      {{0.47f, 0.3f, side.x, side.y}, {0.0f, -0.5f, side.x, side.y}}},
                     6),
               glm::vec3(0.0f), rock);
    } else if (name == "cloud") {
        // Three puffs side by side, the middle one the biggest.
        const glm::vec4 white(1.0f, 1.0f, 1.0f, 1.0f);
        Append(mesh, Lathe(SphereProfile(0.25f, 0.2f, 0.0f, 0.0f, kPi, 4), 8), {0, 0.04f, 0},
               white);
        Append(mesh, Lathe(SphereProfile(0.18f, 0.15f, 0.0f, 0.0f, kPi, 4), 8),
               {-0.3f, -0.03f, 0.03f}, white);
        // The side puffs set the width: 0.3 + 0.2 reaches 0.5 on the right and -0.3 - 0.18 reaches
        // -0.48 on the left.
        Append(mesh, Lathe(SphereProfile(0.2f, 0.16f, 0.0f, 0.0f, kPi, 4), 8),
               {0.3f, -0.03f, -0.03f}, white);
    } else {
        // A hot-air balloon: the envelope takes the material, a gold band, a basket.
        mesh = Lathe(SphereProfile(0.4f, 0.42f, 0.08f, 0.0f, kPi, 7), 10);
        // The band's radius of 0.405 is wider than the envelope's widest 0.4, so the envelope
        // cannot cover it.
        Append(mesh, Lathe({{{0.405f, -0.02f, 1.0f, 0.0f}, {0.405f, -0.12f, 1.0f, 0.0f}}}, 10),
               glm::vec3(0.0f), glm::vec4(1.0f, 0.85f, 0.3f, 1.0f));
        MeshData basket = Box();
        // Uneven scaling leaves the normals right here only because each face of the box lies
        // square to an axis.
        for (MeshVertex& v : basket.vertices) v.position *= glm::vec3(0.16f, 0.12f, 0.16f);
        Append(mesh, basket, glm::vec3(0.0f, -0.44f, 0.0f), glm::vec4(0.55f, 0.35f, 0.2f, 1.0f));
    }
    return mesh;
}

// The part's indices count from its own first vertex, so they are shifted by the vertices already
// present: after the flag's 105 cloth vertices, the pole's index 3 becomes 108. `part` must not be
// `mesh` itself, since the loops grow the arrays they would be reading.
void MeshFactory::Append(MeshData& mesh, const MeshData& part, glm::vec3 offset, glm::vec4 paint) {
    uint32_t base = static_cast<uint32_t>(mesh.vertices.size());
    for (MeshVertex v : part.vertices) {
        v.position += offset;
        v.paint = paint;
        mesh.vertices.push_back(v);
    }
    for (uint32_t i : part.indices) mesh.indices.push_back(base + i);
}

void MeshFactory::OrientTriangles(MeshData& mesh) {
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const MeshVertex& a = mesh.vertices[mesh.indices[i]];
        const MeshVertex& b = mesh.vertices[mesh.indices[i + 1]];
        const MeshVertex& c = mesh.vertices[mesh.indices[i + 2]];
        glm::vec3 face = glm::cross(b.position - a.position, c.position - a.position);
        // The cross product points to the side from which a, b, c run counter-clockwise. If it
        // opposes the summed normals, swapping two corners reverses it; a triangle without area
        // gives 0 and stays as it is.
        if (glm::dot(face, a.normal + b.normal + c.normal) < 0.0f)
            std::swap(mesh.indices[i + 1], mesh.indices[i + 2]);
    }
}

}  // namespace app
