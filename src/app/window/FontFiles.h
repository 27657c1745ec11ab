#pragma once
#include <string>

namespace app {

/// Where the window finds its two faces: the fonts/ folder of the game's data,
/// which the build fills with DejaVu cut down to the letters the game can show.
class FontFiles {
public:
    static std::string Folder();
    static std::string Bold();
    static std::string Regular();
};

}  // namespace app
