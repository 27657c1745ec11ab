/*
 * Turns code points into distance-field glyphs packed in one single-channel image, and mirrors
 * that image in an OpenGL texture. Load parses the fonts and has to succeed before any call that
 * takes a face, because the face number is taken modulo the count of loaded faces. Get answers
 * from the face's cache; on a miss Rasterise draws the glyph, Reserve finds room for it, and the
 * touched rows are marked dirty. Bind then uploads those rows, so a glyph first fetched after Bind
 * reaches the texture only with the next Bind.
 */
#include "app/window/FontAtlas.h"

#include <algorithm>
#include <cstring>
#include <fstream>

#include "app/window/GlyphField.h"
#include "app/window/StbLibraries.h"
#include "platform/core/Log.h"

namespace app {

namespace {

constexpr int kAtlasSize = 1024;
constexpr float kEmPixels = 48.0f;  // the size glyphs are rasterised at
constexpr int kPadding = 6;         // pixels of distance field around each glyph

}  // namespace

// One parsed font with its own glyph cache. The stb info keeps pointers into `data`, so the bytes
// must stay unchanged for as long as the face is used.
struct FontAtlas::Face {
    std::vector<unsigned char> data;
    stbtt_fontinfo info{};
    float scale = 1.0f;                                   // font units to atlas pixels
    float ascent = 0.0f, descent = 0.0f, lineGap = 0.0f;  // em
    std::unordered_map<uint32_t, Glyph> glyphs;
};

FontAtlas::FontAtlas(platform::Log& log)
    : _log(log), _pixels(static_cast<size_t>(kAtlasSize * kAtlasSize), 0) {}

// Deleting the texture needs the GL context to be current still; if Bind never ran there is no
// texture and no GL call.
FontAtlas::~FontAtlas() {
    if (_texture) glDeleteTextures(1, &_texture);
}

bool FontAtlas::Load(const std::string& boldPath, const std::string& regularPath,
                     std::string& error) {
    _faces.clear();
    for (const std::string& path : {boldPath, regularPath}) {
        std::ifstream in(path, std::ios::binary | std::ios::ate);
        if (!in) {
            if (_faces.empty()) {
                error = "cannot read the font " + path;
                return false;
            }
            // Only the second font may be missing. With one face loaded, face 1 % 1 gives 0, so
            // regular text uses the bold face. A second file that opens but cannot be read or
            // parsed still fails the load.
            continue;
        }
        auto face = std::make_unique<Face>();
        // Read whole in one go: a character at a time costs milliseconds at start-up.
        face->data.resize(static_cast<size_t>(std::max<std::streamoff>(in.tellg(), 0)));
        in.seekg(0);
        in.read(reinterpret_cast<char*>(face->data.data()),
                static_cast<std::streamsize>(face->data.size()));
        if (!in || face->data.empty()) {
            error = "cannot read the font " + path;
            return false;
        }
        if (!stbtt_InitFont(&face->info, face->data.data(),
                            stbtt_GetFontOffsetForIndex(face->data.data(), 0))) {
            error = "not a TrueType font: " + path;
            return false;
        }
        face->scale = stbtt_ScaleForMappingEmToPixels(&face->info, kEmPixels);
        int ascent = 0, descent = 0, gap = 0;
        stbtt_GetFontVMetrics(&face->info, &ascent, &descent, &gap);
        // The scale is 48 pixels over the font's units per em, so dividing by 48 leaves ems per
        // font unit. In a font of 2048 units, an ascent of 1536 becomes 0.75.
        float em = face->scale / kEmPixels;
        face->ascent = static_cast<float>(ascent) * em;
        face->descent = static_cast<float>(descent) * em;
        face->lineGap = static_cast<float>(gap) * em;
        _faces.push_back(std::move(face));
    }
    return true;
}

float FontAtlas::ascent(int face) const {
    return _faces[static_cast<size_t>(face) % _faces.size()]->ascent;
}
float FontAtlas::descent(int face) const {
    return _faces[static_cast<size_t>(face) % _faces.size()]->descent;
}
float FontAtlas::lineHeight(int face) const {
    const Face& f = *_faces[static_cast<size_t>(face) % _faces.size()];
    // Descent is negative below the baseline, so subtracting it adds: 0.9 - (-0.2) + 0 gives 1.1
    // em.
    return f.ascent - f.descent + f.lineGap;
}

float FontAtlas::Kerning(int face, uint32_t left, uint32_t right) const {
    const Face& f = *_faces[static_cast<size_t>(face) % _faces.size()];
    int units =
        stbtt_GetCodepointKernAdvance(&f.info, static_cast<int>(left), static_cast<int>(right));
    return static_cast<float>(units) * f.scale / kEmPixels;
}

// Counts cache entries, so code points that fell back to '?' are included, as is the '?' entry
// itself.
size_t FontAtlas::glyphs() const {
    size_t count = 0;
    for (const auto& face : _faces) count += face->glyphs.size();
    return count;
}

bool FontAtlas::Has(int face, uint32_t codepoint) const {
    const Face& f = *_faces[static_cast<size_t>(face) % _faces.size()];
    return stbtt_FindGlyphIndex(&f.info, static_cast<int>(codepoint)) != 0;
}

// The returned reference survives later lookups, since an unordered_map doesn't move its elements
// when it grows; Load discards the faces and ends it.
const FontAtlas::Glyph& FontAtlas::Get(int face, uint32_t codepoint) {
    Face& f = *_faces[static_cast<size_t>(face) % _faces.size()];
    auto it = f.glyphs.find(codepoint);
    if (it != f.glyphs.end()) return it->second;
    // Leaving '?' out of this test stops the recursion after one step: a font without '?'
    // rasterises its missing-glyph shape instead.
    if (codepoint != '?' && stbtt_FindGlyphIndex(&f.info, static_cast<int>(codepoint)) == 0) {
        const Glyph& fallback = Get(face, '?');
        // The copy points at the same atlas rectangle as '?', so unknown letters take no further
        // room.
        return f.glyphs.emplace(codepoint, fallback).first->second;
    }
    return f.glyphs.emplace(codepoint, Rasterise(f, codepoint)).first->second;
}

FontAtlas::Glyph FontAtlas::Rasterise(Face& face, uint32_t codepoint) {
    Glyph glyph;
    int advance = 0, bearing = 0;
    stbtt_GetCodepointHMetrics(&face.info, static_cast<int>(codepoint), &advance, &bearing);
    glyph.advance = static_cast<float>(advance) * face.scale / kEmPixels;
    // The edge reads 128 and each pixel of distance changes that by 128/6, about 21.3. Three
    // pixels outside reads 64, and at the full padding of six it reaches 0.
    GlyphField field = GlyphField::Of(face.info, face.scale,
                                      stbtt_FindGlyphIndex(&face.info, static_cast<int>(codepoint)),
                                      kPadding, 128, 128.0f / kPadding);
    if (field.empty()) return glyph;  // a space: nothing to draw
    int w = field.width(), h = field.height();
    glm::ivec2 at;
    // Without room the glyph keeps its advance but has zero size, so the text around it stays in
    // place.
    if (Reserve(w, h, at)) {
        for (int row = 0; row < h; ++row)
            std::memcpy(&_pixels[static_cast<size_t>((at.y + row) * kAtlasSize + at.x)],
                        field.pixels().data() + row * w, static_cast<size_t>(w));
        // Grows one span covering all new glyphs, bottom row excluded: rows 1 to 41 and then 50 to
        // 90 become 1 to 90.
        _dirtyTop = _dirty ? std::min(_dirtyTop, at.y) : at.y;
        _dirtyBottom = _dirty ? std::max(_dirtyBottom, at.y + h) : at.y + h;
        _dirty = true;
        glyph.uvMin = glm::vec2(at) / static_cast<float>(kAtlasSize);
        glyph.uvMax = glm::vec2(at + glm::ivec2(w, h)) / static_cast<float>(kAtlasSize);
        // The field's rows run down from the glyph's top, and the quad's y runs up:
        // the quad's lower corner samples the glyph's last row.
        std::swap(glyph.uvMin.y, glyph.uvMax.y);
        glyph.size = glm::vec2(static_cast<float>(w), static_cast<float>(h)) / kEmPixels;
        // The field's top counts downwards from the baseline, so its lower edge is negated to
        // point up. A top of -40 with height 52 ends 12 pixels below, giving -0.25 em.
        glyph.offset =
            glm::vec2(static_cast<float>(field.left()), static_cast<float>(-(field.top() + h))) /
            kEmPixels;
    }
    return glyph;
}

// Fills the atlas in rows from left to right, with a pixel between neighbours so that linear
// filtering does not mix them.
bool FontAtlas::Reserve(int width, int height, glm::ivec2& at) {
    if (_full) return false;
    // At x = 990 a glyph 40 wide would need 1031 pixels, so it starts a new row below the tallest
    // glyph of this one.
    if (_pen.x + width + 1 > kAtlasSize) {
        _pen = {1, _pen.y + _rowHeight + 1};
        _rowHeight = 0;
    }
    if (_pen.y + height + 1 > kAtlasSize) {
        // An atlas this size holds far more glyphs than the game shows.
        _full = true;
        _log.Warning("the font atlas is full: further new letters are not drawn");
        return false;
    }
    at = _pen;
    _pen.x += width + 1;
    _rowHeight = std::max(_rowHeight, height);
    return true;
}

void FontAtlas::Bind(int unit) {
    glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
    // The first call sends the whole image, which already holds every glyph made so far, so
    // nothing is left dirty.
    if (!_texture) {
        glGenTextures(1, &_texture);
        glBindTexture(GL_TEXTURE_2D, _texture);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, kAtlasSize, kAtlasSize, 0, GL_RED, GL_UNSIGNED_BYTE,
                     _pixels.data());
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        _dirty = false;
        return;
    }
    glBindTexture(GL_TEXTURE_2D, _texture);
    if (_dirty) {
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        // Only the rows new letters went into: the whole atlas is a megabyte.
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, _dirtyTop, kAtlasSize, _dirtyBottom - _dirtyTop,
                        GL_RED, GL_UNSIGNED_BYTE,
                        &_pixels[static_cast<size_t>(_dirtyTop * kAtlasSize)]);
        _dirty = false;
    }
}

}  // namespace app
