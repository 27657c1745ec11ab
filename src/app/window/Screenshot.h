#pragma once
#include <glm/glm.hpp>
#include <string>

namespace app {

/// Writes what the GL has drawn so far this frame (before the swap) to a PNG.
class Screenshot {
public:
    /// Reads the drawable's `size` pixels; false with the reason in `error`.
    static bool Save(const std::string& path, glm::ivec2 size, std::string& error);
};

}  // namespace app
