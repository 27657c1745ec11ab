/*
 * Writes log lines from any thread under one lock: each is counted, echoed to stderr if its level
 * is high enough, and captured.
 */
#include "platform/core/Log.h"

#include <iostream>

namespace platform {

void Log::Write(LogLevel level, const std::string& text) {
    std::lock_guard<std::mutex> hold(_lock);
    _counts[static_cast<int>(level)]++;
    if (static_cast<int>(level) >= _echoLevel) {
        static const char* kNames[] = {"info", "warning", "error"};
        std::cerr << "[" << kNames[static_cast<int>(level)] << "] " << text << "\n";
    }
    // Drops the older half at once, 5000 of 10000 lines; the level counts keep their totals.
    if (_entries.size() >= _limit) _entries.erase(_entries.begin(), _entries.begin() + _limit / 2);
    _entries.push_back({level, text});
}

bool Log::Contains(const std::string& text) const {
    std::lock_guard<std::mutex> hold(_lock);
    for (const auto& e : _entries)
        if (e.text.find(text) != std::string::npos) return true;
    return false;
}

}  // namespace platform
