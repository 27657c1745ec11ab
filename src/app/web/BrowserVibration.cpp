#include "app/web/BrowserVibration.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <cmath>

// A browser without vibration does nothing; before the player's first touch a
// browser refuses it (and says so in the console), so it is not asked then.
// clang-format off
EM_JS(void, skyputt_vibrate, (int ms), {
    if (!navigator.vibrate) return;
    if (navigator.userActivation && !navigator.userActivation.hasBeenActive) return;
    try { navigator.vibrate(ms); } catch (e) {}
});
// clang-format on

namespace app {

void BrowserVibration::Pulse(const platform::HapticPulse& pulse) {
    skyputt_vibrate(static_cast<int>(std::lround(std::max(0.0f, pulse.seconds) * 1000.0f)));
}

}  // namespace app
