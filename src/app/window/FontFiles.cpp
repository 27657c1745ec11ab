#include "app/window/FontFiles.h"

// The build names the folder (the build tree's data/fonts, or the page's packed one).
#ifndef SKYPUTT_FONT_DIR
#error "SKYPUTT_FONT_DIR: the folder of the subset fonts (src/app/window/Fonts.cmake)"
#endif

namespace app {

std::string FontFiles::Folder() {
    return SKYPUTT_FONT_DIR;
}

std::string FontFiles::Bold() {
    return Folder() + "/DejaVuSans-Bold.ttf";
}

std::string FontFiles::Regular() {
    return Folder() + "/DejaVuSans.ttf";
}

}  // namespace app
