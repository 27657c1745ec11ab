#pragma once
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace platform {

enum class LogLevel { Info = 0, Warning = 1, Error = 2 };

/// The development log. Lines go to stderr from `echoLevel` up, and every line is
/// kept in a capture that tests (and the report) can read. Lines may be written
/// from any thread (the advert network calls back on its own); read the capture
/// while no other thread writes.
class Log {
public:
    struct Entry {
        LogLevel level;
        std::string text;
    };

    void Info(const std::string& text) { Write(LogLevel::Info, text); }
    void Warning(const std::string& text) { Write(LogLevel::Warning, text); }
    void Error(const std::string& text) { Write(LogLevel::Error, text); }
    void Write(LogLevel level, const std::string& text);

    /// Lines at or above this level are echoed to stderr (Error+1 silences it).
    void SetEchoLevel(int level) { _echoLevel = level; }
    /// Keep at most this many lines in the capture (older ones are dropped).
    void SetCaptureLimit(size_t limit) {
        std::lock_guard<std::mutex> hold(_lock);
        _limit = limit;
    }

    const std::vector<Entry>& Entries() const { return _entries; }
    size_t Count(LogLevel level) const {
        std::lock_guard<std::mutex> hold(_lock);
        return _counts[static_cast<int>(level)];
    }
    /// Whether any captured line contains `text`.
    bool Contains(const std::string& text) const;
    void ClearCapture() {
        std::lock_guard<std::mutex> hold(_lock);
        _entries.clear();
    }

private:
    mutable std::mutex _lock;
    std::vector<Entry> _entries;
    size_t _counts[3] = {0, 0, 0};
    size_t _limit = 10000;
    int _echoLevel = static_cast<int>(LogLevel::Warning);
};

}  // namespace platform
