#pragma once
#include <chrono>
#include <iosfwd>
#include <optional>

#include "app/InputScript.h"
#include "app/Options.h"

namespace app {

class GameSession;

/// Runs the game in a window: the same session, scene, input script, mode
/// press and report as a headless run, with frames of real time until the
/// window is closed or --frames / --seconds / --games says stop.
class WindowRunner {
public:
    explicit WindowRunner(Options options, std::chrono::steady_clock::time_point launched =
                                               std::chrono::steady_clock::now())
        : _options(std::move(options)), _launched(launched) {}

    /// The whole run; messages go to `err`, a "-" report to `out`. Returns the exit code.
    int Run(std::ostream& out, std::ostream& err);
    /// The platform's place for saved progress, or nothing when it has none.
    static std::optional<std::string> PreferencesPath();

private:
    Options _options;
    std::chrono::steady_clock::time_point _launched;
    std::optional<InputScript> _script;
};

}  // namespace app
