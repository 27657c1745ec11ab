// Time to make the letters' signed distance fields the window draws text with:
// every letter of the shipped scene's texts and of the figures (both faces, as
// the warm-up gathers them), made by stb's own stbtt_GetGlyphSDF (every pixel
// against every curve) and by GlyphField (what the atlas uses), then the atlas's
// whole path (fields placed in the atlas) for the start screen's letters and for
// all of them. Prints what it measured on, then the median and best of 21 turns,
// this thread's processor time.
//   usage: glyph_bench
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>
#include <vector>

#include "BenchSetUp.h"
#include "app/DataFolder.h"
#include "app/window/FontAtlas.h"
#include "app/window/GlyphField.h"
#include "app/window/GlyphWarmup.h"
#include "app/window/StbLibraries.h"
#include "content/SceneLoader.h"
#include "support/GameTestContext.h"
#include "support/StbFont.h"

namespace {

constexpr float kEmPixels = 48.0f;  // as the atlas makes them
constexpr int kPadding = 6;
constexpr int kTurns = 21;

double ThreadCpuSeconds() {
    timespec now{};
    if (clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now) != 0) return 0.0;
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

using Font = support::StbFont;

bool Load(app::FontWeight weight, Font& font) {
    return font.Load(weight, kEmPixels);
}

void Print(const char* what, size_t letters, const std::function<void()>& turn) {
    std::vector<double> ms;
    for (int i = 0; i < kTurns; ++i) {
        double start = ThreadCpuSeconds();
        turn();
        ms.push_back((ThreadCpuSeconds() - start) * 1e3);
    }
    std::sort(ms.begin(), ms.end());
    double median = ms[ms.size() / 2];
    std::printf("  %-44s %3zu letters  median %7.2f ms (%.1f us a letter), best %7.2f ms\n", what,
                letters, median, median * 1e3 / static_cast<double>(letters), ms.front());
}

}  // namespace

int main() {
    bench::PrintSetUp();
    support::GameTestContext game;
    content::SceneLoader::FromFile(SKYPUTT_ASSETS_DIR "/scene.json").LoadInto(game.engine());
    app::GlyphWarmup warmup = app::GlyphWarmup::Of(game.scene());
    std::vector<std::pair<int, uint32_t>> letters = warmup.Letters();
    Font faces[2];
    if (!Load(app::FontWeight::Bold, faces[0]) || !Load(app::FontWeight::Regular, faces[1])) {
        std::fprintf(stderr, "cannot read the fonts\n");
        return 1;
    }
    std::vector<std::pair<const Font*, int>> glyphs;
    for (auto [face, codepoint] : letters)
        glyphs.push_back(
            {&faces[face], stbtt_FindGlyphIndex(&faces[face].info, static_cast<int>(codepoint))});
    std::string error;
    auto fresh = [&](app::FontAtlas& atlas) {
        atlas.Load(app::DataFolder::FontFile(app::FontWeight::Bold).string(),
                   app::DataFolder::FontFile(app::FontWeight::Regular).string(), error);
    };
    app::FontAtlas shown(game.log());
    fresh(shown);
    warmup.ShownInto(shown);
    std::printf("the scene's letters (both faces, %zu texts), fields at %g pixels an em:\n",
                warmup.texts(), static_cast<double>(kEmPixels));
    Print("stb's stbtt_GetGlyphSDF", glyphs.size(), [&] {
        for (auto [font, glyph] : glyphs) {
            int w, h, x, y;
            stbtt_FreeSDF(stbtt_GetGlyphSDF(&font->info, font->scale, glyph, kPadding, 128,
                                            128.0f / kPadding, &w, &h, &x, &y),
                          nullptr);
        }
    });
    Print("GlyphField::Of", glyphs.size(), [&] {
        for (auto [font, glyph] : glyphs)
            app::GlyphField::Of(font->info, font->scale, glyph, kPadding, 128, 128.0f / kPadding);
    });
    Print("the atlas, the start screen's (ShownInto)", shown.glyphs(), [&] {
        app::FontAtlas atlas(game.log());
        fresh(atlas);
        warmup.ShownInto(atlas);
    });
    Print("the atlas, all of them (Into)", letters.size(), [&] {
        app::FontAtlas atlas(game.log());
        fresh(atlas);
        warmup.Into(atlas);
    });
    return 0;
}
