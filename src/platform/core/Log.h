#pragma once
#include <functional>
#include <string>
#include <vector>

namespace platform {

enum class LogLevel { Info = 0, Warning = 1, Error = 2 };

/// The development log. Lines go to stderr from `echoLevel` up, and every line is
/// kept in a capture that tests (and the report) can read.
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
    void SetCaptureLimit(size_t limit) { _limit = limit; }

    const std::vector<Entry>& Entries() const { return _entries; }
    size_t Count(LogLevel level) const { return _counts[static_cast<int>(level)]; }
    /// Whether any captured line contains `text`.
    bool Contains(const std::string& text) const;
    void ClearCapture() { _entries.clear(); }

private:
    std::vector<Entry> _entries;
    size_t _counts[3] = {0, 0, 0};
    size_t _limit = 10000;
    int _echoLevel = static_cast<int>(LogLevel::Warning);
};

}  // namespace platform
