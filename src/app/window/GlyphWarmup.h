#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace platform {
class Scene;
}  // namespace platform

namespace app {

class FontAtlas;

/// The letters a scene's texts are made of, rasterised before they are drawn:
/// a signed-distance glyph costs some 80 microseconds here (more in a browser),
/// and the start screen alone needs 38. Gathered on the main thread; rasterised
/// on any one thread while nothing else uses the atlas (no GL is touched), such
/// as while the window opens. Where the first frame cannot wait for all of them,
/// the texts shown now go first and the rest follow a few a frame.
class GlyphWarmup {
public:
    /// Every text of the scene, shown or not, in its face, and the figures and
    /// signs that scores and counters are written with.
    static GlyphWarmup Of(const platform::Scene& scene);
    /// Every letter of every text.
    void Into(FontAtlas& atlas) const;
    /// The letters of the texts shown now (active and enabled when gathered).
    void ShownInto(FontAtlas& atlas) const;
    /// The letters of the other texts, until `seconds` have been spent; false once
    /// none is left.
    bool RestInto(FontAtlas& atlas, double seconds);
    /// Each letter of these texts once, in its face, new lines left out.
    std::vector<std::pair<int, uint32_t>> Letters() const;
    /// Each letter of these texts that its face lacks, as "U+2699 in bold, of \"...\"".
    std::vector<std::string> MissingIn(const FontAtlas& atlas) const;
    /// Adds a text written at run time (a score, a counter) in its face.
    void Add(int face, std::string text) { _texts.push_back({face, std::move(text), false}); }
    size_t texts() const { return _texts.size(); }

private:
    struct Entry {
        int face = 0;
        std::string text;
        bool shown = false;
    };
    std::vector<Entry> _texts;
    size_t _nextText = 0;  // where RestInto goes on
};

}  // namespace app
