#pragma once
#include <cstdint>
#include <string>

namespace app {

class WindowHost;

/// Frame timings for the window benchmark: the mean time of the game's frames
/// and of empty ones (clear and swap) in the same run, the time to the first
/// frame and the peak resident memory, written as JSON at the end.
class FrameStats {
public:
    explicit FrameStats(std::string file) : _file(std::move(file)) {}

    /// One game frame of `seconds` on the wall clock and `cpuSeconds` of the
    /// process's processor time (all its threads, the software renderer's too).
    /// On a machine shared with other work the processor time is the steadier figure.
    void AddGameFrame(double seconds, double cpuSeconds) {
        _gameSeconds += seconds;
        _gameCpuSeconds += cpuSeconds;
        ++_gameFrames;
    }
    /// The processor time the process has used so far, in seconds.
    static double ProcessCpuSeconds();
    /// Runs `count` empty frames in the window and times them.
    void MeasureEmptyFrames(WindowHost& window, int count);
    /// Writes the figures; `firstFrame` is seconds from start to the first frame shown.
    void Write(double firstFrame, bool vsync) const;

private:
    std::string _file;
    double _gameSeconds = 0.0;
    double _gameCpuSeconds = 0.0;
    int64_t _gameFrames = 0;
    double _emptySeconds = 0.0;
    int64_t _emptyFrames = 0;
};

}  // namespace app
