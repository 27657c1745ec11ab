/*
 * Gathers wall-clock and processor time as running totals and writes their means as JSON. Game
 * frames are added by the caller, while MeasureEmptyFrames draws and times its own, and Write only
 * reads the sums, so it belongs after both.
 */
#include "app/window/FrameStats.h"

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <nlohmann/json.hpp>

#include "app/window/GlApi.h"
#include "app/window/WindowHost.h"

namespace app {

namespace {

/// Peak resident memory in bytes, where the system tells it.
long PeakResidentBytes() {
    // The kernel reports this line in kB after a six-character label: 51200 becomes 52428800
    // bytes. Without such a file or line the result is -1.
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::atol(line.c_str() + 6) * 1024;
    return -1;
}

// With no frames counted the mean is 0 rather than a division by zero.
double Mean(double total, int64_t count) {
    return count > 0 ? total / static_cast<double>(count) : 0.0;
}

}  // namespace

double FrameStats::ProcessCpuSeconds() {
    timespec now{};
    if (clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now) != 0) return 0.0;
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

void FrameStats::MeasureEmptyFrames(WindowHost& window, int count) {
    // The floor a frame cannot go under here: clear and swap, nothing drawn.
    for (int i = 0; i < count; ++i) {
        auto begun = std::chrono::steady_clock::now();
        glm::ivec2 drawable = window.DrawableSize();
        glViewport(0, 0, drawable.x, drawable.y);
        glClearColor(0.1f, 0.1f, 0.2f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        window.Swap();
        // The clock stops after Swap returns, so any wait inside it counts towards the frame.
        _emptySeconds +=
            std::chrono::duration<double>(std::chrono::steady_clock::now() - begun).count();
        ++_emptyFrames;
    }
}

void FrameStats::Write(double firstFrame, bool vsync) const {
    nlohmann::json stats;
    stats["gameFrames"] = _gameFrames;
    stats["gameFrameSeconds"] = Mean(_gameSeconds, _gameFrames);
    stats["gameFrameCpuSeconds"] = Mean(_gameCpuSeconds, _gameFrames);
    stats["emptyFrames"] = _emptyFrames;
    stats["emptyFrameSeconds"] = Mean(_emptySeconds, _emptyFrames);
    stats["firstFrameSeconds"] = firstFrame;
    stats["peakResidentBytes"] = PeakResidentBytes();
    stats["vsync"] = vsync;
    // The temporary stream is flushed and closed at the end of this statement.
    std::ofstream(_file) << stats.dump(2) << "\n";
}

}  // namespace app
