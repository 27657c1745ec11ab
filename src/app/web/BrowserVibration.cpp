#include "app/web/BrowserVibration.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <cmath>

// A browser without vibration, or one that refuses it (no gesture yet), does nothing.
// clang-format off
EM_JS(void, skyputt_vibrate, (int ms), {
    try { if (navigator.vibrate) navigator.vibrate(ms); } catch (e) {}
});
// clang-format on

namespace app {

void BrowserVibration::Pulse(const platform::HapticPulse& pulse) {
    skyputt_vibrate(static_cast<int>(std::lround(std::max(0.0f, pulse.seconds) * 1000.0f)));
}

}  // namespace app
