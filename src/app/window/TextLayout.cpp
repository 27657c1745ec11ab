/*
 * Turns a string into glyph quads in three passes: bytes become code points, code points become
 * lines, and lines become placed rectangles. Wrapping and alignment measure through the same width
 * sum, so a line that passed the wrap test is aligned by that same width. Glyph metrics are in em
 * and are scaled by the text size at the end of each sum.
 */
#include "app/window/TextLayout.h"

#include "app/window/FontAtlas.h"

namespace app {

std::vector<uint32_t> TextLayout::Decode(const std::string& utf8) {
    std::vector<uint32_t> out;
    for (size_t i = 0; i < utf8.size();) {
        auto byte = static_cast<unsigned char>(utf8[i]);
        int extra = byte < 0x80           ? 0
                    : (byte >> 5) == 0x6  ? 1
                    : (byte >> 4) == 0xE  ? 2
                    : (byte >> 3) == 0x1E ? 3
                                          : -1;
        // The lead byte and its followers must all lie inside the string: a three-byte lead at
        // index 4 of 6 bytes would need index 6, so it becomes U+FFFD and one byte is skipped.
        if (extra < 0 || i + static_cast<size_t>(extra) >= utf8.size()) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        // The shifted mask keeps the payload bits of the lead byte; for C3 A9 it gives 3, and the
        // loop makes (3 << 6) | 0x29 = 0xE9.
        uint32_t cp = extra == 0 ? byte : byte & (0x3Fu >> extra);
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            auto next = static_cast<unsigned char>(utf8[i + static_cast<size_t>(k)]);
            if ((next & 0xC0) != 0x80) ok = false;
            cp = (cp << 6) | (next & 0x3Fu);
        }
        out.push_back(ok ? cp : 0xFFFD);
        i += ok ? static_cast<size_t>(extra) + 1 : 1;
    }
    return out;
}

float TextLayout::Width(FontAtlas& atlas, const Line& line, const Params& params) {
    float width = 0.0f;
    for (size_t i = 0; i < line.size(); ++i) {
        width += atlas.Get(params.face, line[i]).advance;
        if (i + 1 < line.size()) width += atlas.Kerning(params.face, line[i], line[i + 1]);
    }
    return width * params.size;
}

std::vector<TextLayout::Line> TextLayout::Wrap(FontAtlas& atlas, const std::vector<uint32_t>& text,
                                               const Params& params) {
    std::vector<Line> lines(1);
    for (uint32_t cp : text) {
        if (cp == '\n') {
            lines.emplace_back();
            continue;
        }
        if (cp == '\r') continue;
        lines.back().push_back(cp);
        // A space never starts a wrap: it may hang past the edge until the next letter triggers
        // the break.
        if (params.maxWidth <= 0.0f || cp == ' ' ||
            Width(atlas, lines.back(), params) <= params.maxWidth)
            continue;
        // Too wide: move the last word to a new line, if the line has another word.
        Line& line = lines.back();
        size_t space = line.size();
        while (space > 0 && line[space - 1] != ' ') --space;
        if (space == 0) continue;  // one long word overflows rather than breaking
        // The word is copied before the line is cut, and the push comes last because growing
        // `lines` can leave the reference `line` dangling.
        Line word(line.begin() + static_cast<long>(space), line.end());
        line.resize(space);
        while (!line.empty() && line.back() == ' ') line.pop_back();
        lines.push_back(std::move(word));
    }
    return lines;
}

std::vector<GlyphQuad> TextLayout::Layout(FontAtlas& atlas, const std::string& utf8,
                                          const Params& params) {
    std::vector<GlyphQuad> quads;
    std::vector<Line> lines = Wrap(atlas, Decode(utf8), params);
    float lineHeight = atlas.lineHeight(params.face) * params.size;
    float middle = (atlas.ascent(params.face) + atlas.descent(params.face)) * 0.5f * params.size;
    float count = static_cast<float>(lines.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        const Line& line = lines[i];
        float width = Width(atlas, line, params);
        float half = params.maxWidth * 0.5f;
        float x = params.align == Align::Left    ? -half
                  : params.align == Align::Right ? half - width
                                                 : -width * 0.5f;
        // With three lines of height 10 the offsets are +10, 0 and -10, so the block stays
        // centred; `middle` lowers each baseline to centre the span from ascent to descent.
        float baseline = -middle + ((count - 1.0f) * 0.5f - static_cast<float>(i)) * lineHeight;
        for (size_t k = 0; k < line.size(); ++k) {
            const FontAtlas::Glyph& g = atlas.Get(params.face, line[k]);
            // A glyph with no picture makes no quad but still moves the pen on.
            if (g.size.x > 0.0f) {
                glm::vec2 min(x + g.offset.x * params.size, baseline + g.offset.y * params.size);
                quads.push_back({min, min + g.size * params.size, g.uvMin, g.uvMax});
            }
            x += g.advance * params.size;
            if (k + 1 < line.size())
                x += atlas.Kerning(params.face, line[k], line[k + 1]) * params.size;
        }
    }
    return quads;
}

}  // namespace app
