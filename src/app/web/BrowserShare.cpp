#include "app/web/BrowserShare.h"

#include <emscripten/emscripten.h>

// 1: handed to the share sheet, 2: to the clipboard, 0: the browser has neither.
// clang-format off
EM_JS(int, skyputt_share, (const char* text), {
    const shared = UTF8ToString(text);
    try {
        if (navigator.share) {
            navigator.share({text: shared}).catch(() => {});
            return 1;
        }
        if (navigator.clipboard && navigator.clipboard.writeText) {
            navigator.clipboard.writeText(shared).catch(() => {});
            return 2;
        }
    } catch (e) {}
    return 0;
});
// clang-format on

namespace app {

platform::ShareOutcome BrowserShare::Share(const std::string& text) {
    switch (skyputt_share(text.c_str())) {
        case 1:
            return platform::ShareOutcome::Shared;
        case 2:
            return platform::ShareOutcome::Copied;
        default:
            return platform::ShareOutcome::Failed;
    }
}

}  // namespace app
