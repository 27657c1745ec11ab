#pragma once
#include <cstdint>
#include <deque>

namespace platform {

/// One buzz of the device: how hard (0..1, where the device can say) and how long.
struct HapticPulse {
    float strength = 1.0f;
    float seconds = 0.0f;
};

/// What a host gives the game to buzz with: a phone's vibration, a game pad's
/// rumble. Called on the main thread.
class HapticMotor {
public:
    virtual ~HapticMotor() = default;
    virtual void Pulse(const HapticPulse& pulse) = 0;
};

/// The game's side of vibration: every pulse asked for is counted and the last
/// few kept (a run without a motor, such as a headless one, still shows what it
/// would have felt), then handed to the host's motor when there is one.
class Haptics {
public:
    /// How many of the latest pulses are kept.
    static constexpr std::size_t kKept = 32;

    /// The host's motor (not owned; it must outlive the engine), or null for none.
    void SetMotor(HapticMotor* motor) { _motor = motor; }
    void Pulse(const HapticPulse& pulse);

    /// Every pulse asked for since the start of the run.
    int64_t pulseCount() const { return _count; }
    /// The latest pulses, oldest first.
    const std::deque<HapticPulse>& recent() const { return _recent; }

private:
    HapticMotor* _motor = nullptr;
    int64_t _count = 0;
    std::deque<HapticPulse> _recent;
};

}  // namespace platform
