/*
 * Records each pulse before passing it on.
 */
#include "platform/haptics/Haptics.h"

namespace platform {

void Haptics::Pulse(const HapticPulse& pulse) {
    ++_count;
    _recent.push_back(pulse);
    // A 33rd pulse pushes out the first.
    if (_recent.size() > kKept) _recent.pop_front();
    if (_motor) _motor->Pulse(pulse);
}

}  // namespace platform
