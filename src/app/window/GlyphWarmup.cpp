#include "app/window/GlyphWarmup.h"

#include <cstdio>

#include "app/window/FontAtlas.h"
#include "app/window/TextLayout.h"
#include "platform/render/TextLabel.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Text.h"

namespace app {

namespace {

constexpr const char* kFigures = "0123456789+-x.,:%/";

}  // namespace

GlyphWarmup GlyphWarmup::Of(const platform::Scene& scene) {
    GlyphWarmup warmup;
    // The faces as the renderers pick them: UI text by its bold flag, world labels bold.
    for (int face : {0, 1}) warmup._texts.emplace_back(face, kFigures);
    for (const platform::Text* text : scene.FindObjectsOfType<platform::Text>(true))
        warmup._texts.emplace_back(text->bold ? 0 : 1, text->text);
    for (const platform::TextLabel* label : scene.FindObjectsOfType<platform::TextLabel>(true))
        warmup._texts.emplace_back(0, label->text);
    return warmup;
}

void GlyphWarmup::Into(FontAtlas& atlas) const {
    for (const auto& [face, text] : _texts)
        for (uint32_t codepoint : TextLayout::Decode(text))
            if (codepoint != '\n') atlas.Get(face, codepoint);
}

std::vector<std::string> GlyphWarmup::MissingIn(const FontAtlas& atlas) const {
    std::vector<std::string> missing;
    for (const auto& [face, text] : _texts)
        for (uint32_t codepoint : TextLayout::Decode(text)) {
            if (codepoint == '\n' || atlas.Has(face, codepoint)) continue;
            char name[16];
            std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(codepoint));
            missing.push_back(std::string(name) + (face == 0 ? " in bold" : " in regular") +
                              ", of \"" + text + "\"");
        }
    return missing;
}

}  // namespace app
