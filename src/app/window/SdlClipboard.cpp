#include "app/window/SdlClipboard.h"

#include <SDL.h>

namespace app {

platform::ShareOutcome SdlClipboard::Share(const std::string& text) {
    return SDL_SetClipboardText(text.c_str()) == 0 ? platform::ShareOutcome::Copied
                                                   : platform::ShareOutcome::Failed;
}

}  // namespace app
