#pragma once
#include <algorithm>

namespace app {

/// The fixed game clock of a shown frame: how many game frames of `frame` seconds
/// the wall clock has moved on since the last shown frame, with what was left over
/// carried to the next. A 30 Hz screen gets two a frame, a 120 Hz one gets one every
/// other frame; after a stall at most kMostFrames run and the rest is dropped, so the
/// game slows rather than racing to catch up.
class FrameClock {
public:
    static constexpr int kMostFrames = 4;

    explicit FrameClock(double frame) : _frame(frame) {}

    /// The game frames due at wall time `now` (seconds); the first shown frame runs one.
    int FramesDue(double now) {
        if (_last < 0.0) {
            _last = now;
            return 1;
        }
        _behind += std::max(now - _last, 0.0);
        _last = now;
        // A hair under a whole frame counts as one: a display's intervals are never exact.
        auto frames = static_cast<int>((_behind + kSlack) / _frame);
        if (frames > kMostFrames) {
            _behind = 0.0;
            return kMostFrames;
        }
        _behind = std::max(_behind - frames * _frame, 0.0);
        return frames;
    }

    /// Back from the background at `now`: the time away is no game time.
    void Resume(double now) {
        _last = now;
        _behind = 0.0;
    }

private:
    static constexpr double kSlack = 1e-4;
    double _frame;
    double _last = -1.0;
    double _behind = 0.0;
};

}  // namespace app
