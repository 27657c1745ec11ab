/*
 * Copies the strings of a scene's texts into a list, then walks their decoded letters so that the
 * atlas has each glyph before a frame asks for it. Of fills the list and the other methods read
 * it, so a text changed in the scene later is not picked up. Into does all the work at once;
 * ShownInto followed by repeated RestInto calls splits it. RestInto passes over the shown entries,
 * so both are needed to cover the list.
 */
#include "app/window/GlyphWarmup.h"

#include <chrono>
#include <cstdio>
#include <set>

#include "app/window/FontAtlas.h"
#include "app/window/TextLayout.h"
#include "platform/render/TextLabel.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Text.h"

namespace app {

namespace {

constexpr const char* kFigures = "0123456789+-x.,:%/";

// The result of Get is dropped, as the call is made only to fill the atlas.
void LettersInto(FontAtlas& atlas, int face, const std::string& text) {
    for (uint32_t codepoint : TextLayout::Decode(text))
        if (codepoint != '\n') atlas.Get(face, codepoint);
}

}  // namespace

GlyphWarmup GlyphWarmup::Of(const platform::Scene& scene) {
    GlyphWarmup warmup;
    // The faces as the renderers pick them: UI text by its bold flag, world labels bold.
    for (int face : {0, 1}) warmup.Add(face, kFigures);
    for (const platform::Text* text : scene.FindObjectsOfType<platform::Text>(true))
        warmup._texts.push_back({text->bold ? 0 : 1, text->text, text->isActiveAndEnabled()});
    for (const platform::TextLabel* label : scene.FindObjectsOfType<platform::TextLabel>(true))
        warmup._texts.push_back({0, label->text, label->isActiveAndEnabled()});
    return warmup;
}

void GlyphWarmup::Into(FontAtlas& atlas) const {
    for (const Entry& entry : _texts) LettersInto(atlas, entry.face, entry.text);
}

void GlyphWarmup::ShownInto(FontAtlas& atlas) const {
    for (const Entry& entry : _texts)
        if (entry.shown) LettersInto(atlas, entry.face, entry.text);
}

// The clock is read after each entry, so a call moves on by at least one even when `seconds` is 0,
// and one long text can overrun the limit.
bool GlyphWarmup::RestInto(FontAtlas& atlas, double seconds) {
    // A text at a time: the atlas keeps what it has, so a text met again costs lookups.
    auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (_nextText < _texts.size()) {
        const Entry& entry = _texts[_nextText++];
        if (!entry.shown) LettersInto(atlas, entry.face, entry.text);
        if (std::chrono::steady_clock::now() >= until) break;
    }
    return _nextText < _texts.size();
}

// The set drops repeats and sorts by face, then codepoint: "ABA" in face 0 gives two pairs.
std::vector<std::pair<int, uint32_t>> GlyphWarmup::Letters() const {
    std::set<std::pair<int, uint32_t>> letters;
    for (const Entry& entry : _texts)
        for (uint32_t codepoint : TextLayout::Decode(entry.text))
            if (codepoint != '\n') letters.insert({entry.face, codepoint});
    return {letters.begin(), letters.end()};
}

std::vector<std::string> GlyphWarmup::MissingIn(const FontAtlas& atlas) const {
    std::vector<std::string> missing;
    for (const Entry& entry : _texts)
        for (uint32_t codepoint : TextLayout::Decode(entry.text)) {
            if (codepoint == '\n' || atlas.Has(entry.face, codepoint)) continue;
            char name[16];
            // At least four hex digits: 0x41 becomes U+0041 and 0x1F600 becomes U+1F600.
            std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(codepoint));
            missing.push_back(std::string(name) + (entry.face == 0 ? " in bold" : " in regular") +
                              ", of \"" + entry.text + "\"");
        }
    return missing;
}

}  // namespace app
