#pragma once
// What a bench measured on, printed above its figures so two runs can be told
// apart: the tree (commit, and whether files were changed), the build, the machine
// and how busy it was.
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <thread>

namespace bench {

/// The first line a shell command prints, or "?" when it prints none.
inline std::string FirstLine(const std::string& command) {
    std::string line;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        char buffer[256];
        if (std::fgets(buffer, sizeof buffer, pipe)) line = buffer;
        ::pclose(pipe);
    }
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
    return line.empty() ? "?" : line;
}

/// The commit of the source tree and whether it has changes that are not committed.
inline std::string TreeState() {
    const std::string git = std::string("git -C '") + SKYPUTT_SOURCE_DIR + "' ";
    const std::string commit = FirstLine(git + "rev-parse --short HEAD 2>/dev/null");
    const std::string changed =
        FirstLine(git + "status --porcelain --untracked-files=no 2>/dev/null | wc -l");
    return commit + (changed == "0" ? " (clean)" : " (" + changed + " files changed)");
}

inline std::string BuildState() {
    std::string type = SKYPUTT_BUILD_TYPE;
    if (type.empty()) type = "no build type";
#if defined(__OPTIMIZE__)
    type += ", optimised";
#else
    type += ", NOT optimised";
#endif
#if defined(NDEBUG)
    type += ", assertions off";
#else
    type += ", assertions on";
#endif
    return type + ", " + __VERSION__;
}

/// The load average over the last minute, against the machine's cores.
inline std::string MachineLoad() {
    std::ifstream file("/proc/loadavg");
    std::string minute = "?";
    file >> minute;
    return "load " + minute + " on " + std::to_string(std::thread::hardware_concurrency()) +
           " cores";
}

inline void PrintSetUp() {
    std::printf("tree %s; %s\n", TreeState().c_str(), BuildState().c_str());
    std::printf("machine: %s\n", MachineLoad().c_str());
}

}  // namespace bench
