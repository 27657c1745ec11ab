/*
 * Opens a haptic device that can rumble and plays pulses on it. An SdlRumble owns its device and
 * one reference on SDL's haptic subsystem, and gives both back on destruction, device first.
 */
#include "app/window/SdlRumble.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace app {

std::unique_ptr<SdlRumble> SdlRumble::OpenFirst() {
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) return nullptr;
    for (int i = 0; i < SDL_NumHaptics(); ++i) {
        SDL_Haptic* device = SDL_HapticOpen(i);
        if (!device) continue;
        if (SDL_HapticRumbleSupported(device) == SDL_TRUE && SDL_HapticRumbleInit(device) == 0)
            return std::unique_ptr<SdlRumble>(new SdlRumble(device));
        SDL_HapticClose(device);
    }
    SDL_QuitSubSystem(SDL_INIT_HAPTIC);
    return nullptr;
}

SdlRumble::~SdlRumble() {
    SDL_HapticClose(_device);
    SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

void SdlRumble::Pulse(const platform::HapticPulse& pulse) {
    // 0.25 s becomes 250 ms. Negative durations are raised to 0 first, as the unsigned type cannot
    // hold them.
    const auto ms = static_cast<Uint32>(std::lround(std::max(0.0f, pulse.seconds) * 1000.0f));
    SDL_HapticRumblePlay(_device, std::clamp(pulse.strength, 0.0f, 1.0f), ms);
}

}  // namespace app
