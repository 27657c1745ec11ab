#include "autoplay/TargetWatch.h"

#include <algorithm>
#include <cmath>

namespace autoplay {

namespace {
constexpr float kStillSpeed = 0.005f;             // slower than this is not moving
constexpr float kKeepSpeed = 0.5f * kStillSpeed;  // ... once moving, slower than this stops
constexpr float kBobSpeed = 1.0f;                 // faster than any bob

/// The way it moves at `speed`, having moved `current`. A bob near the still
/// speed reads a hair above and below it from frame to frame (the height is a
/// float): without a margin each flicker would start a new leg (or a pause at
/// its turn would make the next leg look like the drop ringing), and the
/// platform would never be readable. So a moving platform keeps moving, or
/// turns straight round, down to half the still speed.
int Heading(float speed, int current) {
    const float threshold = current != 0 ? kKeepSpeed : kStillSpeed;
    return speed > threshold ? 1 : (speed < -threshold ? -1 : 0);
}
}  // namespace

void TargetWatch::Reset() {
    *this = TargetWatch();
}

void TargetWatch::Observe(const glm::vec3& at, double now, float dt) {
    const int reading = _readings++;
    if (reading == 0 || dt <= 0.0f) {
        _at = at;
        return;
    }
    _speed = (at.y - _at.y) / dt;
    _at = at;
    const int direction = Heading(_speed, _direction);
    if (reading == 1 || direction != _direction) {
        // A turn starts a leg; the first motion seen may be a leg already under
        // way, and a leg that follows a very short one is the drop ringing.
        const double previous = now - _legStart;
        _legKnown = reading > 1 && previous >= kShortestLeg && direction != 0;
        const bool reversed =
            _legSpeed != 0.0f && direction != 0 && (_legSpeed > 0.0f) != (direction > 0);
        _legSpeed = reversed ? -_legSpeed : (direction == 0 ? 0.0f : _speed);
        _direction = direction;
        _legStart = now - dt;  // it turned within the frame just seen
        _legStartY = at.y - _speed * dt;
        return;
    }
    // Within a leg the speed is constant: the average over it is the steadiest reading.
    if (direction != 0 && now - _legStart > 3.0 * dt)
        _legSpeed = static_cast<float>((at.y - _legStartY) / (now - _legStart));
}

bool TargetWatch::Readable(double now) const {
    const double age = now - _legStart;
    if (_readings < 2 || age < kShortestLeg * 0.25) return false;
    if (_direction == 0) return age >= kShortestLeg;  // a pause, not a bounce of the drop
    return _legKnown && std::abs(_legSpeed) < kBobSpeed;
}

bool TargetWatch::FallingAt(double now, double ahead) const {
    if (_direction == 0 || !_legKnown) return false;
    const double t = std::fmod(now - _legStart + ahead, 2.0 * kLeg);
    const bool sameLeg = t < kLeg;
    return (_legSpeed < 0.0f) == sameLeg;
}

float TargetWatch::Rise(double now, double ahead) const {
    // A still platform may start to bob at any time; its bob is slow enough.
    if (_direction == 0 || !_legKnown) return 0.0f;
    // Back and forth between the same two heights, kLeg each way.
    double t = std::fmod(now - _legStart, 2.0 * kLeg);
    double rise = 0.0;
    // Each whole bob goes up and down again: only what is left of the last one
    // counts, so a look far ahead (a shot that never comes down) ends at once.
    if (!std::isfinite(ahead)) return 0.0f;
    for (double left = std::fmod(ahead, 2.0 * kLeg); left > 0.0;) {
        const double inLeg = t < kLeg ? kLeg - t : 2.0 * kLeg - t;
        const double span = std::min(left, inLeg);
        rise += (t < kLeg ? 1.0 : -1.0) * _legSpeed * span;
        left -= span;
        t = std::fmod(t + span, 2.0 * kLeg);
    }
    return static_cast<float>(rise);
}

}  // namespace autoplay
