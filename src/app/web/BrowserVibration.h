#pragma once
#include "platform/haptics/Haptics.h"

namespace app {

/// The phone's vibration through the page (navigator.vibrate), where the
/// browser has it: a browser gives no strength, so a pulse is its length.
class BrowserVibration : public platform::HapticMotor {
public:
    void Pulse(const platform::HapticPulse& pulse) override;
};

}  // namespace app
