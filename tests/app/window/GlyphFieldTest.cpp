#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/DataFolder.h"
#include "app/window/GlyphField.h"
#include "app/window/StbLibraries.h"
#include "support/StbFont.h"

namespace glyph_field_test {
namespace {

// The atlas's settings: 48 pixels an em, 6 of padding, the edge at 128.
constexpr float kEmPixels = 48.0f;
constexpr int kPadding = 6;
constexpr float kStep = 128.0f / kPadding;  // levels a pixel

// Every letter the cut fonts keep: upper and lower case, figures, signs, Latin-1's
// accents, rings and ligatures (small, tight curves) and the symbols the buttons
// show (the cog's many curves). A code point the font lacks is skipped.
std::vector<uint32_t> Letters() {
    std::vector<uint32_t> letters;
    for (uint32_t c = 0x21; c <= 0x2fff; ++c)
        if (c < 0x7f || c > 0xa0) letters.push_back(c);
    return letters;
}

using Font = support::StbFont;

bool Load(app::FontWeight weight, Font& font) {
    return font.Load(weight, kEmPixels);
}

struct Difference {
    double mean = 0.0;
    int most = 0;
    double edgeShift = 0.0;  // pixels, the largest between the two fields' 128 isolines
};

// Where between two neighbours the field crosses the edge value, from the first (may
// lie outside 0..1 for a field that does not cross there).
double Crossing(double a, double b) {
    return (128.0 - a) / (b - a);
}

/// Ours against stb's own field, pixel by pixel, and where each puts the edge
/// between the neighbours across which stb's field crosses it.
Difference Compare(const unsigned char* stb, const app::GlyphField& ours) {
    Difference d;
    const std::vector<uint8_t>& p = ours.pixels();
    int w = ours.width(), h = ours.height();
    for (size_t i = 0; i < p.size(); ++i) {
        int diff = std::abs(static_cast<int>(p[i]) - static_cast<int>(stb[i]));
        d.mean += diff;
        d.most = std::max(d.most, diff);
    }
    d.mean /= static_cast<double>(p.size());
    auto edge = [&](int i, int j) {
        double a = stb[i], b = stb[j], oa = p[static_cast<size_t>(i)],
               ob = p[static_cast<size_t>(j)];
        // Neighbours that run along the edge rather than across it (nearly the
        // same value) say little of where it is.
        if ((a >= 128) == (b >= 128) || std::abs(a - b) < kStep / 2 || oa == ob) return;
        d.edgeShift = std::max(d.edgeShift, std::abs(Crossing(a, b) - Crossing(oa, ob)));
    };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (x + 1 < w) edge(y * w + x, y * w + x + 1);
            if (y + 1 < h) edge(y * w + x, (y + 1) * w + x);
        }
    return d;
}

// The field feeds the text shader and TextLayout as stb's did: the same box and
// placement, and values within what rounding and the curves' straight pieces
// account for. Both truncate to whole levels, so the same distance can land a
// level apart; the pieces stray 1/32 pixel (0.7 of a level): two levels at most,
// a tenth of a pixel (a level is 6/128 pixel). The edge, where the text's
// outline is drawn, then moves by at most two levels over neighbours half a
// pixel's step apart: a fifth of a pixel. (Measured: one level, a tenth.)
TEST(GlyphFieldTest, MatchesStbsFieldForEveryLetterOfBothFaces) {
    for (app::FontWeight weight : {app::FontWeight::Bold, app::FontWeight::Regular}) {
        Font font;
        ASSERT_TRUE(Load(weight, font));
        int compared = 0;
        for (uint32_t codepoint : Letters()) {
            int glyph = stbtt_FindGlyphIndex(&font.info, static_cast<int>(codepoint));
            if (glyph == 0) continue;  // cut from the font
            SCOPED_TRACE("U+" + std::to_string(codepoint) +
                         (weight == app::FontWeight::Bold ? " in bold" : " in regular"));
            int w = 0, h = 0, left = 0, top = 0;
            unsigned char* stb = stbtt_GetGlyphSDF(&font.info, font.scale, glyph, kPadding, 128,
                                                   kStep, &w, &h, &left, &top);
            app::GlyphField ours =
                app::GlyphField::Of(font.info, font.scale, glyph, kPadding, 128, kStep);
            ASSERT_EQ(ours.empty(), stb == nullptr);
            if (!stb) continue;
            EXPECT_EQ(ours.width(), w);
            EXPECT_EQ(ours.height(), h);
            EXPECT_EQ(ours.left(), left);
            EXPECT_EQ(ours.top(), top);
            if (ours.width() == w && ours.height() == h) {
                Difference d = Compare(stb, ours);
                EXPECT_LE(d.mean, 0.5);
                EXPECT_LE(d.most, 2);
                EXPECT_LE(d.edgeShift, 0.2);
                ++compared;
            }
            stbtt_FreeSDF(stb, nullptr);
        }
        EXPECT_GT(compared, 150) << "the font has lost its letters";
    }
}

TEST(GlyphFieldTest, ASpaceHasNothingToDraw) {
    Font font;
    ASSERT_TRUE(Load(app::FontWeight::Bold, font));
    int space = stbtt_FindGlyphIndex(&font.info, ' ');
    EXPECT_TRUE(app::GlyphField::Of(font.info, font.scale, space, kPadding, 128, kStep).empty());
}

}  // namespace
}  // namespace glyph_field_test
