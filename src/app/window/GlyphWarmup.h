#pragma once
#include <string>
#include <utility>
#include <vector>

namespace platform {
class Scene;
}  // namespace platform

namespace app {

class FontAtlas;

/// The letters a scene's texts are made of, rasterised before its first frame:
/// a signed-distance glyph costs a third of a millisecond, and the start screen
/// alone needs thirty. Gathered on the main thread; rasterised on any one thread
/// while nothing else uses the atlas (no GL is touched), such as while the
/// window opens.
class GlyphWarmup {
public:
    /// Every text of the scene, shown or not, in its face, and the figures and
    /// signs that scores and counters are written with.
    static GlyphWarmup Of(const platform::Scene& scene);
    void Into(FontAtlas& atlas) const;
    /// Each letter of these texts that its face lacks, as "U+2699 in bold, of \"...\"".
    std::vector<std::string> MissingIn(const FontAtlas& atlas) const;
    /// Adds a text written at run time (a score, a counter) in its face.
    void Add(int face, std::string text) { _texts.emplace_back(face, std::move(text)); }
    size_t texts() const { return _texts.size(); }

private:
    std::vector<std::pair<int, std::string>> _texts;  // face, text
};

}  // namespace app
