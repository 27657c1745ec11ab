#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/window/GlApi.h"

namespace platform {
class Log;
}  // namespace platform

namespace app {

/// Signed-distance glyphs of TrueType fonts, rasterised on first use into one
/// texture, so text stays sharp at any size. Metrics are in em units (1 = the
/// font size); face 0 is bold, face 1 regular.
class FontAtlas {
public:
    /// Where a glyph lies in the atlas and how it sits on the baseline (y up).
    struct Glyph {
        glm::vec2 uvMin{0.0f};
        glm::vec2 uvMax{0.0f};
        glm::vec2 offset{0.0f};  ///< lower-left corner from the pen position, em
        glm::vec2 size{0.0f};    ///< em
        float advance = 0.0f;    ///< em
    };

    /// `log` hears once when the atlas is full (glyphs past that are not drawn).
    explicit FontAtlas(platform::Log& log);
    ~FontAtlas();
    FontAtlas(const FontAtlas&) = delete;
    FontAtlas& operator=(const FontAtlas&) = delete;

    /// Loads the bold and the regular face (a missing regular falls back to bold).
    bool Load(const std::string& boldPath, const std::string& regularPath, std::string& error);
    /// Whether the face has a glyph of its own for the code point (else it reads as '?').
    bool Has(int face, uint32_t codepoint) const;
    /// The glyph of a code point; an unknown one reads as '?'.
    const Glyph& Get(int face, uint32_t codepoint);
    float Kerning(int face, uint32_t left, uint32_t right) const;
    float ascent(int face) const;
    float descent(int face) const;
    float lineHeight(int face) const;
    /// The letters looked up so far, over both faces (each rasterised once).
    size_t glyphs() const;
    /// Sends glyphs added since the last call to the texture and binds it.
    void Bind(int unit);

private:
    struct Face;
    Glyph Rasterise(Face& face, uint32_t codepoint);
    bool Reserve(int width, int height, glm::ivec2& at);

    platform::Log& _log;
    std::vector<std::unique_ptr<Face>> _faces;
    std::vector<uint8_t> _pixels;
    glm::ivec2 _pen{1, 1};
    int _rowHeight = 0;
    bool _dirty = false;
    int _dirtyTop = 0, _dirtyBottom = 0;  // the rows Bind sends again
    bool _full = false;
    GLuint _texture = 0;
};

}  // namespace app
