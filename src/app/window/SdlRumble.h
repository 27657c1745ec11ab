#pragma once
#include <memory>

#include "platform/haptics/Haptics.h"

struct _SDL_Haptic;

namespace app {

/// The desktop's vibration: SDL's simple rumble on the first haptic device SDL
/// finds that can rumble (a game pad, a phone under SDL). Where there is none,
/// it is never made and pulses go nowhere.
class SdlRumble : public platform::HapticMotor {
public:
    /// Opens the first device that rumbles, or null when SDL finds none.
    static std::unique_ptr<SdlRumble> OpenFirst();
    ~SdlRumble() override;
    SdlRumble(const SdlRumble&) = delete;
    SdlRumble& operator=(const SdlRumble&) = delete;

    void Pulse(const platform::HapticPulse& pulse) override;

private:
    explicit SdlRumble(_SDL_Haptic* device) : _device(device) {}
    _SDL_Haptic* _device;
};

}  // namespace app
