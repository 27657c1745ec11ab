#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <string>
#include <vector>

namespace app {

class FontAtlas;

/// One glyph placed on the page, y up; uvMin is the atlas point at `min`.
struct GlyphQuad {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};
    glm::vec2 uvMin{0.0f};
    glm::vec2 uvMax{0.0f};
};

/// Turns text into placed glyphs: lines broken at '\n' and, when a width is
/// given, wrapped between words; the block is centred on y = 0 and each line
/// aligned within [-width/2, width/2] (or about x = 0 without a width).
class TextLayout {
public:
    enum class Align { Left, Center, Right };
    struct Params {
        int face = 0;
        float size = 1.0f;      ///< em, in the caller's units
        float maxWidth = 0.0f;  ///< 0: never wrap
        Align align = Align::Center;
    };

    static std::vector<GlyphQuad> Layout(FontAtlas& atlas, const std::string& utf8,
                                         const Params& params);
    /// The code points of UTF-8 text; a broken sequence reads as U+FFFD.
    static std::vector<uint32_t> Decode(const std::string& utf8);

private:
    using Line = std::vector<uint32_t>;
    static float Width(FontAtlas& atlas, const Line& line, const Params& params);
    static std::vector<Line> Wrap(FontAtlas& atlas, const std::vector<uint32_t>& text,
                                  const Params& params);
};

}  // namespace app
