/*
 * Reads the lower-left part of the current GL framebuffer and writes it as a PNG, with the reason
 * in the error text on failure. It must run while the picture is still in that buffer.
 */
#include "app/window/Screenshot.h"

#include <cstdint>
#include <cstring>
#include <vector>

#include "app/window/GlApi.h"
#include "app/window/StbLibraries.h"

namespace app {

bool Screenshot::Save(const std::string& path, glm::ivec2 size, std::string& error) {
    if (size.x <= 0 || size.y <= 0) {
        error = "nothing drawn to save";
        return false;
    }
    const size_t row = static_cast<size_t>(size.x) * 4;
    std::vector<uint8_t> pixels(row * static_cast<size_t>(size.y));
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // GL's rows start at the bottom, a PNG's at the top; the picture is opaque.
    std::vector<uint8_t> rgb(static_cast<size_t>(size.x) * 3 * static_cast<size_t>(size.y));
    for (int y = 0; y < size.y; ++y) {
        // The rows are flipped: with a height of 3, output row 0 comes from GL row 2.
        const uint8_t* from = &pixels[row * static_cast<size_t>(size.y - 1 - y)];
        uint8_t* to = &rgb[static_cast<size_t>(y) * static_cast<size_t>(size.x) * 3];
        // Copying three of every four bytes drops the alpha.
        for (int x = 0; x < size.x; ++x) std::memcpy(to + x * 3, from + x * 4, 3);
    }
    if (!stbi_write_png(path.c_str(), size.x, size.y, 3, rgb.data(), size.x * 3)) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

}  // namespace app
