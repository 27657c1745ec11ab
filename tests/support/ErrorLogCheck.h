#pragma once
#include <string>
#include <vector>

namespace platform {
class Log;
}  // namespace platform

namespace support {

/// The error lines a test world's log may hold. The game logs a hook's failure and
/// goes on; a test that did not ask for an error fails at its world's end, naming
/// the line, so a broken invariant is more than a log line. A test declares the
/// errors it provokes with Expect("part of the line"); a declared error that never
/// came fails too.
class ErrorLogCheck {
public:
    void Expect(std::string part) { _expected.push_back({std::move(part), false}); }
    /// Adds a test failure for each error line no declaration covers and each
    /// declaration no line met; `world` names the world in the message.
    void Check(const platform::Log& log, const std::string& world);
    /// The same for a program's printed log: the "[error] " lines of `printed` (what
    /// it wrote to its standard error).
    void CheckPrinted(const std::string& printed, const std::string& world);

private:
    /// Whether a declaration covers the error line (marking the ones that do).
    bool Covered(const std::string& line);
    void CheckMet(const std::string& world) const;

    struct Expected {
        std::string part;
        bool met;
    };
    std::vector<Expected> _expected;
};

}  // namespace support
