#include "app/window/UiRenderer.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "app/window/FontAtlas.h"
#include "app/window/Shaders.h"
#include "app/window/TextLayout.h"
#include "platform/core/Log.h"
#include "platform/scene/Scene.h"

namespace app {

namespace {

using platform::SceneObject;

float Luminance(const glm::vec4& c) {
    return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
}

glm::vec2 Rotate(glm::vec2 v, float angle) {
    float c = std::cos(angle), s = std::sin(angle);
    return {c * v.x - s * v.y, s * v.x + c * v.y};
}

}  // namespace

UiRenderer::UiRenderer(FontAtlas& font, platform::Log& log) : _font(font), _log(log) {}

void UiRenderer::StartPrograms(GlslDialect dialect) {
    const std::string vertex = Shaders::UiVertex();
    // The array index is the UiProgram value, which DrawCanvas relies on when it picks a program.
    for (int program = 0; program < kPrograms; ++program) {
        std::string fragment = Shaders::UiFragment(static_cast<Shaders::UiProgram>(program));
        _programs[program].Begin(dialect, vertex.c_str(), fragment.c_str());
    }
}

bool UiRenderer::Init(std::string& error) {
    for (int program = 0; program < kPrograms; ++program) {
        if (!_programs[program].Finish(error)) {
            error = "ui program " + std::to_string(program) + " " + error;
            return false;
        }
    }
    return true;
}

void UiRenderer::Draw(platform::Scene& scene) {
    for (const auto& root : scene.roots()) {
        if (!root->activeInHierarchy()) continue;
        std::vector<platform::Canvas*> canvases;
        root->GetComponentsInChildren(canvases);
        // A canvas inside another is drawn as part of the outer one.
        for (platform::Canvas* canvas : canvases) {
            // An ancestor counts whether its canvas is enabled or not, so a disabled outer canvas
            // hides the ones inside it too.
            bool nested = false;
            for (SceneObject* o = canvas->object().parent(); o && !nested; o = o->parent())
                nested = o->GetComponent<platform::Canvas>() != nullptr;
            if (!nested && canvas->enabled()) DrawCanvas(*canvas);
        }
    }
}

void UiRenderer::DrawCanvas(platform::Canvas& canvas) {
    _batch.Clear();
    auto* focus = canvas.object().GetComponent<platform::KeyFocus>();
    _focused = focus && focus->enabled() ? focus->focused() : nullptr;
    Visit(canvas.object());
    if (_batch.empty()) return;
    // The canvas covers the whole screen, however tall or wide it is.
    glm::vec2 size = canvas.Size();
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glm::mat4 projection = glm::ortho(0.0f, size.x, 0.0f, size.y, -1.0f, 1.0f);
    _font.Bind(0);
    for (ShaderProgram& program : _programs) {
        program.Use();
        program.Set("uProjection", projection);
        program.Set("uFont", 0);
    }
    _batch.Draw([&](UiBatch::Shape shape) {
        const Shaders::UiProgram of = shape == UiBatch::Shape::Text   ? Shaders::UiProgram::Text
                                      : shape == UiBatch::Shape::Coin ? Shaders::UiProgram::Coin
                                                                      : Shaders::UiProgram::Shapes;
        ShaderProgram& program = _programs[static_cast<int>(of)];
        program.Use();
        if (of == Shaders::UiProgram::Shapes) program.Set("uShape", static_cast<int>(shape));
    });
    glDisable(GL_BLEND);
}

void UiRenderer::Visit(const SceneObject& object) {
    if (!object.activeInHierarchy()) return;
    auto* image = object.GetComponent<platform::Image>();
    auto* text = object.GetComponent<platform::Text>();
    if ((image && image->enabled()) || (text && text->enabled())) {
        Placement at = Place(object);
        auto* button = object.GetComponent<platform::Button>();
        glm::vec4 tint = button && button->enabled() ? button->CurrentTint() : glm::vec4(1.0f);
        // The button's tint colours its picture; a button that is only text tints the text.
        bool imageShown = image && image->enabled();
        if (imageShown) AddImage(*image, at, tint, button != nullptr);
        if (text && text->enabled()) AddText(*text, at, imageShown ? glm::vec4(1.0f) : tint);
    }
    for (const auto& child : object.children()) Visit(*child);
    // Over the button and all it holds, under what is drawn after it.
    if (_focused && object.GetComponent<platform::Button>() == _focused)
        AddFocusFrame(Place(object).rect);
}

void UiRenderer::AddFocusFrame(const platform::UiRect& around) {
    // A bright band on a dark one, so it shows on a light panel and on the sky alike.
    const struct {
        float gap, width;
        glm::vec4 color;
    } bands[] = {{4.0f, 22.0f, glm::vec4(0.02f, 0.06f, 0.2f, 0.85f)},
                 {9.0f, 12.0f, glm::vec4(1.0f, 0.84f, 0.1f, 1.0f)}};
    for (const auto& band : bands) {
        const glm::vec2 min = around.min - glm::vec2(band.gap + band.width);
        const glm::vec2 max = around.min + around.size + glm::vec2(band.gap + band.width);
        const float w = band.width;
        const platform::UiRect edges[] = {{min, {max.x - min.x, w}},
                                          {{min.x, max.y - w}, {max.x - min.x, w}},
                                          {{min.x, min.y + w}, {w, max.y - min.y - 2.0f * w}},
                                          {{max.x - w, min.y + w}, {w, max.y - min.y - 2.0f * w}}};
        for (const platform::UiRect& edge : edges) {
            Placement at;
            at.rect = edge;
            UiBatch::Quad quad = MakeQuad(at, glm::vec2(0.0f), glm::vec2(1.0f));
            quad.shape = UiBatch::Shape::Rounded;
            quad.color = band.color;
            quad.params = glm::vec3(edge.size, 0.0f);
            _batch.Add(quad);
        }
    }
}

// An object without a RectTransform borrows the rectangle, pivot and scale of its nearest ancestor
// that has one, but keeps its own rotation. With none up the tree it gets a 1080 by 1920 area.
UiRenderer::Placement UiRenderer::Place(const SceneObject& object) const {
    Placement at;
    const SceneObject* owner = &object;
    while (owner && !owner->GetComponent<platform::RectTransform>()) owner = owner->parent();
    if (!owner) {
        at.rect = {glm::vec2(0.0f), glm::vec2(1080.0f, 1920.0f)};
        return at;
    }
    auto* rt = owner->GetComponent<platform::RectTransform>();
    at.rect = rt->CanvasRect();
    at.pivot = rt->pivot;
    // The scale from the canvas down, not the rectangle's size: a stretched
    // rectangle is taller on a taller screen, its text is not larger.
    at.scale = rt->CanvasScale().y;
    glm::vec3 across = object.rotation() * glm::vec3(1.0f, 0.0f, 0.0f);
    at.angle = std::atan2(across.y, across.x);
    return at;
}

UiBatch::Quad UiRenderer::MakeQuad(const Placement& at, glm::vec2 from, glm::vec2 to,
                                   glm::vec2 grow, glm::vec2 shift) const {
    UiBatch::Quad quad;
    glm::vec2 pivot = at.rect.min + at.pivot * at.rect.size;
    const glm::vec2 unit[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (int i = 0; i < 4; ++i) {
        glm::vec2 t = glm::mix(from, to, unit[i]);
        glm::vec2 point = at.rect.min + t * at.rect.size + (unit[i] * 2.0f - 1.0f) * grow;
        // The shift is added after the turn, so a shadow falls straight down the canvas even from
        // a rotated button.
        quad.corners[i] = pivot + Rotate(point - pivot, at.angle) + shift;
        // Shape coordinates span the whole (grown) rectangle, so a cropped fill keeps its shape.
        glm::vec2 size = at.rect.size + grow * 2.0f;
        // At width 100 and grow 14 the corners lie at -14 and 114, giving 0 and 128 / 128 = 1.
        // Ungrown and filled to 0.3, the right edge stops at 0.3, which crops the shape instead of
        // squeezing it. The floor keeps an empty rectangle from dividing by zero.
        quad.uv[i] = (point - (at.rect.min - grow)) / glm::max(size, glm::vec2(1e-3f));
    }
    return quad;
}

void UiRenderer::AddImage(const platform::Image& image, const Placement& at, glm::vec4 tint,
                          bool raised) {
    glm::vec4 color = image.color * tint;
    if (color.a <= 0.004f || at.rect.size.x <= 0.0f || at.rect.size.y <= 0.0f) return;
    glm::vec2 size = at.rect.size;
    UiBatch::Shape shape = UiBatch::Shape::Rounded;
    // A 200 by 100 panel gets radius 22; from a shorter side of about 218 on, the cap of 48 holds.
    float radius = std::min(0.22f * std::min(size.x, size.y), 48.0f);
    const std::string& sprite = image.sprite;
    if (sprite == "bar") {
        radius = 0.5f * std::min(size.x, size.y);
    } else if (sprite == "circle") {
        shape = UiBatch::Shape::Circle;
    } else if (sprite == "coin") {
        shape = UiBatch::Shape::Coin;
    } else if (sprite.empty() || sprite == "none" || sprite == "square") {
        radius = 0.0f;
    } else if (sprite != "rounded" && _unknownSprites.insert(sprite).second) {
        // The insert succeeds only for a name not seen before, so each unknown sprite is logged
        // once rather than every frame.
        _log.Warning("no UI sprite named \"" + sprite + "\"; drawn as a rounded panel");
    }
    glm::vec2 to(1.0f);
    float fill = image.fillAmount();
    if (image.fillMethod == platform::Image::FillMethod::Horizontal) to.x = fill;
    if (image.fillMethod == platform::Image::FillMethod::Vertical) to.y = fill;
    if (to.x <= 0.0f || to.y <= 0.0f) return;

    // The shadow is added before the picture so that it lies beneath, and it takes the same fill
    // limits, so a half-filled button casts a cropped shadow.
    if (raised && color.a > 0.5f) {
        // Buttons float a little above the screen on a soft shadow.
        const float blur = 14.0f;
        UiBatch::Quad shadow =
            MakeQuad(at, glm::vec2(0.0f), to, glm::vec2(blur), glm::vec2(0.0f, -9.0f));
        shadow.shape = UiBatch::Shape::Shadow;
        shadow.color = glm::vec4(0.05f, 0.1f, 0.25f, 0.28f * color.a);
        float shadowRadius =
            shape == UiBatch::Shape::Rounded ? radius : 0.5f * std::min(size.x, size.y);
        // Size and radius describe the grown rectangle: a 200 by 100 panel of radius 22 with blur
        // 14 passes 228, 128 and 36.
        shadow.params = glm::vec3(size + 2.0f * blur, shadowRadius + blur);
        _batch.Add(shadow);
    }
    UiBatch::Quad quad = MakeQuad(at, glm::vec2(0.0f), to);
    quad.shape = shape;
    quad.color = color;
    quad.params = glm::vec3(size, radius);
    _batch.Add(quad);
}

void UiRenderer::AddText(const platform::Text& text, const Placement& at, glm::vec4 tint) {
    glm::vec4 color = text.color * tint;
    if (text.text.empty() || color.a <= 0.004f || text.fontSize <= 0.0f) return;
    TextLayout::Params params;
    params.face = text.bold ? 0 : 1;
    params.size = text.fontSize * at.scale;
    // The rectangle's width is also the wrap width, so a rectangle of zero width turns wrapping
    // off and its text is aligned about the centre.
    params.maxWidth = std::max(at.rect.size.x, 0.0f);
    params.align = text.align == platform::Text::Align::Left    ? TextLayout::Align::Left
                   : text.align == platform::Text::Align::Right ? TextLayout::Align::Right
                                                                : TextLayout::Align::Center;
    std::vector<GlyphQuad> glyphs = TextLayout::Layout(_font, text.text, params);
    glm::vec2 center = at.rect.center();
    glm::vec2 pivot = at.rect.min + at.pivot * at.rect.size;
    // Judged after tinting, so a button's state can change it: pure green at 0.59 counts as light,
    // pure red at 0.3 does not.
    bool light = Luminance(color) > 0.45f;
    // Adds the whole text once in one tone. The glyphs are laid out a single time and reused, and
    // because the full shadow pass precedes the text pass, no letter's shadow covers its
    // neighbour.
    auto add = [&](glm::vec2 shift, glm::vec4 tone, float softness, float rim) {
        for (const GlyphQuad& g : glyphs) {
            UiBatch::Quad quad;
            const glm::vec2 corner[4] = {g.min, {g.max.x, g.min.y}, g.max, {g.min.x, g.max.y}};
            const glm::vec2 uv[4] = {
                g.uvMin, {g.uvMax.x, g.uvMin.y}, g.uvMax, {g.uvMin.x, g.uvMax.y}};
            for (int i = 0; i < 4; ++i) {
                // Glyphs are laid out about the origin, so they are moved to the rectangle's
                // centre first and then turned about its pivot, as the panel's corners are.
                quad.corners[i] = pivot + Rotate(center + corner[i] - pivot, at.angle) + shift;
                quad.uv[i] = uv[i];
            }
            quad.shape = UiBatch::Shape::Text;
            quad.color = tone;
            quad.params = glm::vec3(0.0f, softness, rim);
            _batch.Add(quad);
        }
    };
    // Light text gets a drop shadow and a dark rim, so it reads over a bright sky.
    if (light)
        add(glm::vec2(0.0f, -0.06f * params.size), glm::vec4(0.02f, 0.06f, 0.2f, 0.3f * color.a),
            0.06f, 0.1f);
    add(glm::vec2(0.0f), color, 0.0f, light ? 0.1f : 0.0f);
}

}  // namespace app
