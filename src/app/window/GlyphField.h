#pragma once
#include <cstdint>
#include <vector>

struct stbtt_fontinfo;

namespace app {

/// A glyph's signed distance field in stb's layout (stbtt_GetGlyphSDF's box,
/// padding, edge value and scale, so the text shader reads it the same), made
/// from the outline cut into short straight pieces: each piece measures only
/// the pixels within the field's reach of it, and inside or outside comes from
/// one scanline pass, instead of every pixel measured against every curve. The
/// pieces stray at most 1/32 pixel from the curves.
class GlyphField {
public:
    /// The field of a glyph (by index) at `scale` (font units to pixels); empty
    /// for a glyph with nothing to draw (a space).
    static GlyphField Of(const stbtt_fontinfo& font, float scale, int glyph, int padding,
                         uint8_t onEdge, float pixelDistScale);

    bool empty() const { return _pixels.empty(); }
    int width() const { return _width; }
    int height() const { return _height; }
    /// The box's top-left corner from the pen position, pixels, y down (stb's xoff, yoff).
    int left() const { return _left; }
    int top() const { return _top; }
    /// Rows from the glyph's top, `width` bytes each; above `onEdge` is inside.
    const std::vector<uint8_t>& pixels() const { return _pixels; }

private:
    int _width = 0, _height = 0, _left = 0, _top = 0;
    std::vector<uint8_t> _pixels;
};

}  // namespace app
