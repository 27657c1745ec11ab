#pragma once
#include <fstream>
#include <iterator>
#include <vector>

#include "app/DataFolder.h"
#include "app/window/StbLibraries.h"

namespace support {

/// One of the game's cut fonts opened with stb alone, to measure the window's own
/// letters against stb's (the letters' test and bench; both link stb with the
/// window's parts).
struct StbFont {
    std::vector<unsigned char> data;
    stbtt_fontinfo info{};
    float scale = 1.0f;

    /// Opens the face of `weight` at `emPixels` to the em; false when it cannot.
    bool Load(app::FontWeight weight, float emPixels) {
        std::ifstream in(app::DataFolder::FontFile(weight), std::ios::binary);
        data.assign(std::istreambuf_iterator<char>(in), {});
        if (data.empty() || !stbtt_InitFont(&info, data.data(), 0)) return false;
        scale = stbtt_ScaleForMappingEmToPixels(&info, emPixels);
        return true;
    }
};

}  // namespace support
