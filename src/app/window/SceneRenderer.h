#pragma once
#include <glm/glm.hpp>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/window/BallSkinMeshes.h"
#include "app/window/BillboardBatch.h"
#include "app/window/GpuMesh.h"
#include "app/window/ParticleBursts.h"
#include "app/window/SceneryBatch.h"
#include "app/window/ShaderProgram.h"

namespace platform {
class Camera;
class Log;
class MeshRenderer;
class Scene;
class SceneObject;
class TextLabel;
}  // namespace platform

namespace app {

class FontAtlas;
struct GlyphQuad;

/// Draws the render model of a scene: the sky, lit and fogged meshes, target
/// rings, the ball's shadow, trajectory dots, particle bursts and world text.
class SceneRenderer {
public:
    SceneRenderer(FontAtlas& font, platform::Log& log);
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    /// Hands the driver the programs to compile; Init waits for them.
    void StartPrograms(GlslDialect dialect);
    /// Checks the programs and uploads the meshes; false with the reason in `error`.
    bool Init(std::string& error);
    /// Moves the particles on by a frame of game time (nothing moves while paused).
    void Advance(platform::Scene& scene, double gameTime, float dt);
    /// Draws into the current viewport, whose shape is `aspect` (width / height).
    void Draw(platform::Scene& scene, float aspect);
    /// The old scene's particles go with it.
    void ResetScene() { _particles.Reset(); }

private:
    /// What one frame's drawing shares: the view, the light and the sky.
    struct View {
        glm::mat4 viewProjection{1.0f};
        glm::vec3 cameraPosition{0.0f};
        glm::vec3 right{1, 0, 0};
        glm::vec3 up{0, 1, 0};
        glm::vec3 lightDirection{-0.4f, -1.0f, 0.3f};
        glm::vec3 lightColor{1.0f};
        glm::vec3 ambient{0.5f};
        glm::vec3 skyTop{0.35f, 0.6f, 0.95f};
        glm::vec3 skyBottom{0.8f, 0.92f, 1.0f};
        glm::vec2 fog{80.0f, 400.0f};
        glm::vec4 planes[6] = {};  ///< inward planes (normal, offset); none without a camera
    };
    /// GL switches as the mesh pass last set them, so unchanged ones are not sent again.
    struct MeshState {
        bool cull = false;
        GLenum front = GL_CW;
    };
    /// Whether anything of a unit cube under `model` can be seen.
    bool InView(const View& view, const glm::mat4& model) const;
    void BuildSkyGrid();
    View MakeView(platform::Scene& scene, float aspect) const;
    void SetSky(ShaderProgram& program, const View& view);
    void DrawSky(const View& view);
    /// Orders renderers by the distance of their objects from `eye`.
    static void SortByDistance(std::vector<platform::MeshRenderer*>& renderers, glm::vec3 eye,
                               bool nearFirst);
    /// Makes the mesh shader current with the view's camera, light, fog and sky.
    void UseMeshShader(const View& view);
    void DrawMeshes(const View& view, const std::vector<platform::MeshRenderer*>& renderers);
    void DrawMesh(const View& view, const platform::MeshRenderer& renderer);
    /// The islands, clouds and balloons in one draw.
    void DrawScenery(const View& view, const std::vector<platform::MeshRenderer*>& renderers);
    void DrawTargets(platform::Scene& scene, const View& view);
    void DrawBallShadow(platform::Scene& scene, const View& view,
                        const std::vector<platform::MeshRenderer*>& renderers);
    void DrawBillboards(platform::Scene& scene, const View& view);
    /// Text that turns with its object, with its solid body when it has one.
    void AddTurningText(const platform::TextLabel& label, const std::vector<GlyphQuad>& glyphs,
                        const View& view);
    /// Draws the quad of `program` (bound, with its view set) lying in the model's xz plane.
    void DrawDecal(ShaderProgram& program, const glm::mat4& model, const glm::vec4& color,
                   float light);
    const GpuMesh& Mesh(const std::string& name);

    FontAtlas& _font;
    platform::Log& _log;
    ShaderProgram _sky;
    ShaderProgram _mesh;
    ShaderProgram _decal;          // target rings and the shadow blob
    ShaderProgram _billboards[2];  // dots and particles; world text
    std::map<std::string, std::unique_ptr<GpuMesh>> _meshes;
    std::set<std::string> _unknownMeshes;
    GLuint _skyVao = 0;
    GLuint _skyVbo = 0;
    GLsizei _skyCount = 0;
    GLuint _quadVao = 0;
    GLuint _quadVbo = 0;
    BillboardBatch _batch;
    ParticleBursts _particles;
    SceneryBatch _scenery;
    BallSkinMeshes _skins;
    MeshState _state;
};

}  // namespace app
