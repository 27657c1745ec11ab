#pragma once
#include <glm/glm.hpp>
#include <set>
#include <string>

#include "app/window/ShaderProgram.h"
#include "app/window/UiBatch.h"
#include "platform/ui/UiComponents.h"

namespace platform {
class Log;
class Scene;
class SceneObject;
}  // namespace platform

namespace app {

class FontAtlas;

/// Draws the UI model: every active canvas, its objects in hierarchy order (so
/// later ones lie on top, as the canvas hit-tests them), images with their
/// sprite shapes and fills, text, buttons in their current tint, and a frame
/// around the button the keys' focus is on.
class UiRenderer {
public:
    UiRenderer(FontAtlas& font, platform::Log& log);

    /// Hands the driver the programs to compile; Init waits for them.
    void StartPrograms(GlslDialect dialect);
    /// Whether the programs built; false with the reason in `error`.
    bool Init(std::string& error);
    /// Draws into the current viewport, which shows the canvas's reference area.
    void Draw(platform::Scene& scene);

private:
    /// Where an object sits on its canvas and how it is turned.
    struct Placement {
        platform::UiRect rect;
        glm::vec2 pivot{0.5f};
        float angle = 0.0f;  ///< radians, counter-clockwise
        float scale = 1.0f;  ///< how much the rectangle was scaled, for text
    };
    void DrawCanvas(platform::Canvas& canvas);
    void Visit(const platform::SceneObject& object);
    Placement Place(const platform::SceneObject& object) const;
    void AddImage(const platform::Image& image, const Placement& at, glm::vec4 tint, bool raised);
    void AddText(const platform::Text& text, const Placement& at, glm::vec4 tint);
    /// The keys' focus: a frame around the button's rectangle.
    void AddFocusFrame(const platform::UiRect& around);
    /// A quad over part of the placement's rectangle (`from`..`to` in 0..1 of it).
    UiBatch::Quad MakeQuad(const Placement& at, glm::vec2 from, glm::vec2 to,
                           glm::vec2 grow = glm::vec2(0.0f),
                           glm::vec2 shift = glm::vec2(0.0f)) const;

    FontAtlas& _font;
    platform::Log& _log;
    static constexpr int kPrograms = 3;  // Shaders::UiProgram
    ShaderProgram _programs[kPrograms];
    UiBatch _batch;
    std::set<std::string> _unknownSprites;
    const platform::Button* _focused = nullptr;  // the canvas's keys' focus while drawing it
};

}  // namespace app
