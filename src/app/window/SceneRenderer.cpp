#include "app/window/SceneRenderer.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "app/window/BallShadow.h"
#include "app/window/FontAtlas.h"
#include "app/window/Shaders.h"
#include "app/window/TextLayout.h"
#include "app/window/TurningText.h"
#include "platform/core/Log.h"
#include "platform/render/RenderComponents.h"
#include "platform/scene/Scene.h"

namespace app {

using platform::MeshRenderer;

SceneRenderer::SceneRenderer(FontAtlas& font, platform::Log& log) : _font(font), _log(log) {}

// The handles stay 0 until Init makes them, so this body sends no GL call for a renderer that
// never got that far. Otherwise the context must still be current here.
SceneRenderer::~SceneRenderer() {
    if (_quadVbo) glDeleteBuffers(1, &_quadVbo);
    if (_quadVao) glDeleteVertexArrays(1, &_quadVao);
    if (_skyVbo) glDeleteBuffers(1, &_skyVbo);
    if (_skyVao) glDeleteVertexArrays(1, &_skyVao);
}

namespace {

/// The scene's programs in the order they are started and checked, with their names.
struct NamedProgram {
    const char* name;
    ShaderProgram* program;
};

}  // namespace

// Every program is begun before Init finishes the first one, which leaves the driver free to
// compile them while the meshes are uploaded. Finishing each right after its Begin would lose that
// overlap.
void SceneRenderer::StartPrograms(GlslDialect dialect) {
    _sky.Begin(dialect, Shaders::SkyVertex().c_str(), Shaders::SkyFragment().c_str());
    _mesh.Begin(dialect, Shaders::MeshVertex().c_str(), Shaders::MeshFragment().c_str());
    _decal.Begin(dialect, Shaders::DecalVertex().c_str(), Shaders::DecalFragment().c_str());
    const std::string billboard = Shaders::BillboardVertex();
    _billboards[0].Begin(dialect, billboard.c_str(),
                         Shaders::BillboardFragment(Shaders::BillboardProgram::Sprites).c_str());
    _billboards[1].Begin(dialect, billboard.c_str(),
                         Shaders::BillboardFragment(Shaders::BillboardProgram::Text).c_str());
}

// Stops at the first program that fails and puts its name before the reason, as in "mesh " and
// then the message. Buffers made by then stay with the object, and the destructor frees them.
bool SceneRenderer::Init(std::string& error) {
    // The names must include "box", since Mesh falls back on it with at(), which throws when the
    // key is missing.
    for (const std::string& name : MeshFactory::Names()) {
        auto mesh = std::make_unique<GpuMesh>();
        mesh->Upload(MeshFactory::Build(name));
        _meshes.emplace(name, std::move(mesh));
    }
    BuildSkyGrid();
    // Two triangles forming a square of side 1 around the origin, two floats to a corner.
    // DrawDecal draws exactly these six corners.
    const float quad[] = {-0.5f, -0.5f, 0.5f, -0.5f, 0.5f,  0.5f,
                          -0.5f, -0.5f, 0.5f, 0.5f,  -0.5f, 0.5f};
    glGenVertexArrays(1, &_quadVao);
    glGenBuffers(1, &_quadVbo);
    glBindVertexArray(_quadVao);
    glBindBuffer(GL_ARRAY_BUFFER, _quadVbo);
    glBufferData(GL_ARRAY_BUFFER, sizeof(quad), quad, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 2 * sizeof(float), nullptr);
    glBindVertexArray(0);
    // The meshes went up while the driver compiled; now the programs must be there.
    const NamedProgram programs[] = {{"sky", &_sky},
                                     {"mesh", &_mesh},
                                     {"decal", &_decal},
                                     {"sprite", &_billboards[0]},
                                     {"label", &_billboards[1]}};
    for (const NamedProgram& p : programs) {
        if (!p.program->Finish(error)) {
            error = std::string(p.name) + " " + error;
            return false;
        }
    }
    return true;
}

// Covers -1 to 1 both ways with 6 by 32 cells of two triangles, 1152 corners in all. The first
// cell runs from (-1, -1) to about (-0.667, -0.9375).
void SceneRenderer::BuildSkyGrid() {
    // Rows close together, where the gradient bends near the horizon; few columns,
    // since the sky hardly changes across.
    const int columns = 6, rows = 32;
    std::vector<glm::vec2> corners;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            glm::vec2 a(-1.0f + 2.0f * c / columns, -1.0f + 2.0f * r / rows);
            glm::vec2 b(-1.0f + 2.0f * (c + 1) / columns, -1.0f + 2.0f * (r + 1) / rows);
            corners.insert(corners.end(), {a, {b.x, a.y}, b, a, b, {a.x, b.y}});
        }
    }
    // The corner list dies with this function, so the count is kept for DrawSky's draw call.
    _skyCount = static_cast<GLsizei>(corners.size());
    glGenVertexArrays(1, &_skyVao);
    glGenBuffers(1, &_skyVbo);
    glBindVertexArray(_skyVao);
    glBindBuffer(GL_ARRAY_BUFFER, _skyVbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(corners.size() * sizeof(glm::vec2)),
                 corners.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(glm::vec2), nullptr);
    glBindVertexArray(0);
}

void SceneRenderer::Advance(platform::Scene& scene, double gameTime, float dt) {
    _particles.Update(scene, gameTime, dt);
}

// Never fails for an unknown name: it yields the box. The set's insert reports true only the first
// time, so a missing mesh is logged once and not every frame.
const GpuMesh& SceneRenderer::Mesh(const std::string& name) {
    auto it = _meshes.find(name);
    if (it != _meshes.end()) return *it->second;
    if (_unknownMeshes.insert(name).second)
        _log.Warning("no generated mesh named \"" + name + "\"; drawn as a box");
    return *_meshes.at("box");
}

// Without a camera the View keeps its defaults: an identity matrix, the stock sky colours and
// all-zero planes. Without a light only the three light values stay at their defaults.
SceneRenderer::View SceneRenderer::MakeView(platform::Scene& scene, float aspect) const {
    View view;
    platform::Camera* camera = platform::Camera::Main(scene);
    if (!camera) return view;
    glm::mat4 v = camera->ViewMatrix();
    view.viewProjection = camera->ProjectionMatrix(aspect) * v;
    // The view's six planes, inward, from the rows of the view-projection.
    glm::mat4 m = glm::transpose(view.viewProjection);
    // A point is in view when its clip x, y and z lie between -w and w. So -w <= x becomes (row 3
    // + row 0) · p >= 0, and x <= w becomes (row 3 - row 0) · p >= 0. After the transpose, m[i] is
    // row i, since glm indexes columns.
    const glm::vec4 planes[6] = {m[3] + m[0], m[3] - m[0], m[3] + m[1],
                                 m[3] - m[1], m[3] + m[2], m[3] - m[2]};
    // Dividing by the normal's length makes a plane's result a true distance, which InView
    // compares with a radius: (0, 0, 2, 4) becomes (0, 0, 1, 2).
    for (int i = 0; i < 6; ++i) view.planes[i] = planes[i] / glm::length(glm::vec3(planes[i]));
    view.cameraPosition = camera->object().position();
    // The view's rows are the world directions that land on the screen's x and y.
    view.right = glm::vec3(v[0][0], v[1][0], v[2][0]);
    view.up = glm::vec3(v[0][1], v[1][1], v[2][1]);
    view.skyTop = glm::vec3(camera->skyTop);
    view.skyBottom = glm::vec3(camera->skyBottom);
    view.fog = {camera->fogStart, camera->fogEnd};
    if (auto* light = scene.FindObjectOfType<platform::DirectionalLight>()) {
        // A direction of almost no length cannot be normalized without dividing by about zero, so
        // the default direction stays while the light's colours are still taken.
        if (glm::length(light->direction) > 1e-5f)
            view.lightDirection = glm::normalize(light->direction);
        view.lightColor = glm::vec3(light->color);
        view.ambient = glm::vec3(light->ambient);
    }
    return view;
}

// The sky and mesh programs get the same sky values from here, so the two cannot drift apart. The
// light's direction is the way it travels, hence the minus to point at the sun.
void SceneRenderer::SetSky(ShaderProgram& program, const View& view) {
    program.Set("uSkyTop", view.skyTop);
    program.Set("uSkyBottom", view.skyBottom);
    program.Set("uSunDir", -glm::normalize(view.lightDirection));
    program.Set("uSunColor", view.lightColor);
}

// Runs the passes in an order that matters: solid things write depth, the sky fills what they
// leave, and blended things go over both.
void SceneRenderer::Draw(platform::Scene& scene, float aspect) {
    View view = MakeView(scene, aspect);
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    // Depth writes must be on before the clear, because glClear leaves the depth buffer alone
    // while the mask is off. Colour is not cleared, as the sky is drawn over the uncovered pixels.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    if (!platform::Camera::Main(scene)) {
        DrawSky(view);
        return;
    }

    std::vector<MeshRenderer*> opaque, clear, scenery;
    for (MeshRenderer* r : scene.FindObjectsOfType<MeshRenderer>()) {
        if (!r->enabled()) continue;
        // The batch paints its corners with alpha 1 and is drawn without blending, so only solid,
        // unskinned scenery may join it. A cloud with alpha 0.5 goes to the see-through list and
        // is drawn singly.
        if (SceneryBatch::Batched(r->mesh) && r->skin < 0 && r->material.color.a >= 0.999f)
            scenery.push_back(r);
        else
            (r->material.color.a < 0.999f ? clear : opaque).push_back(r);
    }
    // Solid things near to far, so a farther one's pixels behind a nearer one
    // fail the depth test before they are shaded.
    SortByDistance(opaque, view.cameraPosition, true);
    DrawMeshes(view, opaque);
    DrawScenery(view, scenery);
    // The sky goes in after the solid things, so only the pixels they leave are shaded.
    DrawSky(view);

    glEnable(GL_BLEND);
    // Alpha has its own factors so that blending does not eat into the target's alpha: 0.5 over 1
    // gives 0.5 + 1 * 0.5 = 1, where the colour factors would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Blended things are still tested against the solid depths but write none, so they do not cut
    // holes in each other. This must follow DrawSky, which turns depth writes on again.
    glDepthMask(GL_FALSE);
    DrawTargets(scene, view);
    DrawBallShadow(scene, view, opaque);
    // See-through meshes far to near, so nearer ones cover farther ones.
    SortByDistance(clear, view.cameraPosition, false);
    DrawMeshes(view, clear);
    DrawBillboards(scene, view);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

// Sorts in place by the distance to each object's position, not to its nearest surface. The sort
// is stable, so renderers at equal distances keep the order they came in.
void SceneRenderer::SortByDistance(std::vector<MeshRenderer*>& renderers, glm::vec3 eye,
                                   bool nearFirst) {
    // Each distance once: a position walks the object's parents.
    std::vector<std::pair<float, MeshRenderer*>> keyed;
    keyed.reserve(renderers.size());
    for (MeshRenderer* r : renderers)
        keyed.emplace_back(glm::distance(r->object().position(), eye), r);
    std::stable_sort(keyed.begin(), keyed.end(), [nearFirst](const auto& a, const auto& b) {
        return nearFirst ? a.first < b.first : a.first > b.first;
    });
    for (size_t i = 0; i < keyed.size(); ++i) renderers[i] = keyed[i].second;
}

void SceneRenderer::DrawSky(const View& view) {
    glDisable(GL_CULL_FACE);
    // The cleared depth is 1, and GL_LESS would reject a sky pixel at exactly that depth.
    // GL_LEQUAL lets it through where nothing solid was drawn.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    _sky.Use();
    _sky.Set("uInverseViewProjection", glm::inverse(view.viewProjection));
    SetSky(_sky, view);
    glBindVertexArray(_skyVao);
    glDrawArrays(GL_TRIANGLES, 0, _skyCount);
    // The mesh passes count on depth writes and GL_LESS, so both are put back here.
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LESS);
}

// Sets what all meshes of a pass share. The values of a single mesh, such as its matrix and
// colour, come afterwards from DrawMesh or DrawScenery.
void SceneRenderer::UseMeshShader(const View& view) {
    _mesh.Use();
    _mesh.Set("uViewProjection", view.viewProjection);
    _mesh.Set("uLightDir", view.lightDirection);
    _mesh.Set("uLightColor", view.lightColor);
    _mesh.Set("uAmbient", view.ambient);
    _mesh.Set("uCameraPosition", view.cameraPosition);
    _mesh.Set("uFog", view.fog);
    SetSky(_mesh, view);
}

void SceneRenderer::DrawMeshes(const View& view, const std::vector<MeshRenderer*>& renderers) {
    if (renderers.empty()) return;
    UseMeshShader(view);
    glDisable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);
    // Must match the GL calls just above: DrawMesh sends only differences from this record, so a
    // wrong start would leave a mesh with the wrong culling or winding.
    _state = {false, GL_CW};
    for (MeshRenderer* renderer : renderers) DrawMesh(view, *renderer);
    // The quad and billboard passes set no culling of their own, so it must be off when the meshes
    // are done.
    glDisable(GL_CULL_FACE);
    glFrontFace(GL_CCW);
}

// Gather culls the pieces and fills the batch before any shader is bound, so a view with no
// scenery costs no GL work.
void SceneRenderer::DrawScenery(const View& view, const std::vector<MeshRenderer*>& renderers) {
    if (renderers.empty()) return;
    if (!_scenery.Gather(renderers, [&](const glm::mat4& model) { return InView(view, model); }))
        return;
    UseMeshShader(view);
    // The corners are in world space already, their colours painted in.
    _mesh.Set("uModel", glm::mat4(1.0f));
    _mesh.Set("uNormalMatrix", glm::mat3(1.0f));
    _mesh.Set("uColor", glm::vec4(1.0f));
    _mesh.Set("uShininess", 0.05f);
    _mesh.Set("uTwoSided", 0);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // One front face serves the whole batch, because SceneryBatch::Add has already turned back the
    // winding of mirrored pieces.
    glFrontFace(GL_CW);
    _scenery.Draw();
    glDisable(GL_CULL_FACE);
    glFrontFace(GL_CCW);
}

// Errs toward keeping: a thing is dropped only when its whole sphere is past the fog or outside
// one plane. With the all-zero planes of a missing camera the plane test drops nothing.
bool SceneRenderer::InView(const View& view, const glm::mat4& model) const {
    // The unit cube's bounding sphere against the view's planes, and against
    // the fog's end, past which a thing is only sky.
    glm::vec3 center(model[3]);
    float scale = std::max({glm::length(glm::vec3(model[0])), glm::length(glm::vec3(model[1])),
                            glm::length(glm::vec3(model[2]))});
    // Half the diagonal of a unit cube is sqrt(3) / 2, about 0.8660, rounded up here. A scale of
    // (2, 1, 1) gives a radius of 1.7322; a mesh reaching outside the unit cube could vanish at
    // the screen's edge.
    float radius = 0.8661f * scale;
    if (glm::distance(center, view.cameraPosition) - radius > view.fog.y) return false;
    for (const glm::vec4& plane : view.planes)
        if (glm::dot(glm::vec3(plane), center) + plane.w < -radius) return false;
    return true;
}

// Needs UseMeshShader and the state record set by DrawMeshes beforehand. A skin of 0 or more
// overrides the renderer's mesh name.
void SceneRenderer::DrawMesh(const View& view, const MeshRenderer& renderer) {
    // A skinned ball is the painted sphere of its skin.
    const GpuMesh& mesh = renderer.skin >= 0 ? _skins.Get(renderer.skin) : Mesh(renderer.mesh);
    glm::mat4 model = renderer.object().LocalToWorld();
    glm::mat3 linear(model);
    // The sign tells whether the scale mirrors the object, and a size near zero means the matrix
    // has no usable inverse for the normals below.
    float determinant = glm::determinant(linear);
    if (std::abs(determinant) < 1e-12f) return;  // squashed flat to nothing
    if (!InView(view, model)) return;
    // The course's view is a mirror, so outward faces wind clockwise on screen;
    // an object mirrored by a negative scale turns that round once more.
    bool cull = !mesh.twoSided();
    if (cull != _state.cull) {
        cull ? glEnable(GL_CULL_FACE) : glDisable(GL_CULL_FACE);
        _state.cull = cull;
    }
    // A scale of (-1, 1, 1) has determinant -1 and so takes GL_CCW; a scale of -1 on two axes
    // gives +1 and stays GL_CW.
    GLenum front = determinant > 0.0f ? GL_CW : GL_CCW;
    if (front != _state.front) {
        glFrontFace(front);
        _state.front = front;
    }
    _mesh.Set("uModel", model);
    // The inverse transpose keeps normals square to the surface under uneven scales: stretching x
    // by 2 multiplies a normal's x by 0.5.
    _mesh.Set("uNormalMatrix", glm::transpose(glm::inverse(linear)));
    _mesh.Set("uColor", renderer.material.color);
    _mesh.Set("uShininess", std::clamp(renderer.material.shininess, 0.0f, 1.0f));
    _mesh.Set("uTwoSided", mesh.twoSided() ? 1 : 0);
    mesh.Draw();
}

// The caller binds _quadVao too, since this only sets the uniforms and draws the six corners.
void SceneRenderer::DrawDecal(ShaderProgram& program, const glm::mat4& model,
                              const glm::vec4& color, float light) {
    program.Set("uModel", model);
    program.Set("uColor", color);
    program.Set("uLight", light);
    glDrawArrays(GL_TRIANGLES, 0, 6);
}

void SceneRenderer::DrawTargets(platform::Scene& scene, const View& view) {
    auto sprites = scene.FindObjectsOfType<platform::SpriteRenderer>();
    if (sprites.empty()) return;
    ShaderProgram& rings = _decal;
    rings.Use();
    rings.Set("uViewProjection", view.viewProjection);
    rings.Set("uDecal", 0);
    glBindVertexArray(_quadVao);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Negative offsets pull the rings' depth toward the eye, so they win the depth test against
    // the surface they lie on instead of flickering with it.
    glPolygonOffset(-1.0f, -4.0f);
    glm::vec3 toSun = -view.lightDirection;
    for (platform::SpriteRenderer* sprite : sprites) {
        if (!sprite->enabled()) continue;
        glm::mat4 model = sprite->object().LocalToWorld();
        if (!InView(view, model)) continue;
        // The quad lies in the model's xz plane, so its y axis is the normal. The tiny addition
        // keeps normalize from dividing by zero when the y scale is 0.
        glm::vec3 normal = glm::normalize(glm::vec3(model[1]) + glm::vec3(0.0f, 1e-6f, 0.0f));
        // A ring facing away from the sun gets 0.62. One facing it squarely reaches 0.62 + 0.45 =
        // 1.07, which the draw below caps at 1.05.
        float light = 0.62f + 0.45f * std::max(glm::dot(normal, toSun), 0.0f);
        // Lifted a hair off the surface it lies on.
        model = glm::translate(glm::mat4(1.0f), normal * 0.01f) * model;
        DrawDecal(rings, model, sprite->color, std::min(light, 1.05f));
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
}

// Place sees only the solid renderers Draw collected, and when it finds no spot no shadow is
// drawn.
void SceneRenderer::DrawBallShadow(platform::Scene& scene, const View& view,
                                   const std::vector<MeshRenderer*>& renderers) {
    std::optional<BallShadow::Blob> shadow = BallShadow::Place(scene, renderers);
    if (!shadow) return;
    ShaderProgram& blob = _decal;
    blob.Use();
    blob.Set("uViewProjection", view.viewProjection);
    // The decal program serves both kinds: 0 selects the rings, 1 the shadow blob.
    blob.Set("uDecal", 1);
    glBindVertexArray(_quadVao);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(-2.0f, -8.0f);
    DrawDecal(blob, shadow->model, glm::vec4(1.0f, 1.0f, 1.0f, shadow->strength), 1.0f);
    glDisable(GL_POLYGON_OFFSET_FILL);
}

// Collects dots, particles and text in one batch before drawing, so the programs are touched only
// when something was added.
void SceneRenderer::DrawBillboards(platform::Scene& scene, const View& view) {
    _batch.Clear();
    for (platform::LineRenderer* line : scene.FindObjectsOfType<platform::LineRenderer>()) {
        if (!line->enabled()) continue;
        std::vector<glm::vec3> points = line->DrawnPoints();
        for (size_t i = 0; i < points.size(); ++i) {
            // The dots shrink and fade a little toward the end of the flight.
            float t = points.size() > 1
                          ? static_cast<float>(i) / static_cast<float>(points.size() - 1)
                          : 0.0f;
            // With width 0.2 the first dot has half size 0.1 and full alpha, the last 0.065 and
            // 0.55 of it. A lone point has t 0, which avoids dividing by zero.
            float half = 0.5f * line->width * (1.0f - 0.35f * t);
            glm::vec4 color = line->color;
            color.a *= 1.0f - 0.45f * t;
            _batch.Add(points[i], glm::vec2(-half), glm::vec2(half), glm::vec2(0.0f),
                       glm::vec2(1.0f), color, BillboardBatch::Look::Dot);
        }
    }
    _particles.Emit(_batch);
    for (platform::TextLabel* label : scene.FindObjectsOfType<platform::TextLabel>()) {
        if (!label->enabled() || label->text.empty()) continue;
        TextLayout::Params params;
        params.size = label->fontSize;
        // Turning text goes in with finished world corners, while the facing text below goes in as
        // offsets from the label's position.
        if (!label->faceCamera) {
            AddTurningText(*label, TextLayout::Layout(_font, label->text, params), view);
            continue;
        }
        glm::vec3 center = label->object().position();
        for (const GlyphQuad& g : TextLayout::Layout(_font, label->text, params))
            _batch.Add(center, g.min, g.max, g.uvMin, g.uvMax, label->color,
                       BillboardBatch::Look::Text);
    }
    if (_batch.empty()) return;
    _font.Bind(0);
    // Uniforms stay with their program, so setting the view on both now lets the callback below
    // merely switch programs.
    for (ShaderProgram& program : _billboards) {
        program.Use();
        program.Set("uViewProjection", view.viewProjection);
        program.Set("uRight", view.right);
        program.Set("uUp", view.up);
        program.Set("uFont", 0);
    }
    _batch.Draw([&](BillboardBatch::Look look) {
        if (look == BillboardBatch::Look::Text) {
            _billboards[1].Use();
            return;
        }
        _billboards[0].Use();
        _billboards[0].Set("uLook", static_cast<int>(look));
    });
}

void SceneRenderer::AddTurningText(const platform::TextLabel& label,
                                   const std::vector<GlyphQuad>& glyphs, const View& view) {
    const TurningText text(label.object().LocalToWorld(), view.cameraPosition);
    const int slices = label.depth > 0.0f ? 10 : 0;
    for (int k = 0; k <= slices; ++k) {
        const int slice = text.SliceAt(k, slices);
        const float z = slices > 0 ? label.depth * static_cast<float>(slice) / slices : 0.0f;
        const bool face = slice == 0 || slice == slices;
        const glm::vec4 color = face ? label.color : label.sideColor;
        for (const GlyphQuad& g : glyphs) {
            glm::vec3 corners[4];
            text.Corners(g, z, corners);
            _batch.AddFixed(corners, g.uvMin, g.uvMax, color, BillboardBatch::Look::Text);
        }
    }
}

}  // namespace app
