#pragma once
#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "app/Options.h"

namespace app {

class BrowserCanvas;
class GameSession;
class WindowApp;

/// The game in a browser page: the options from the address, the progress in
/// the page's storage, and the same window app as the desktop, one frame per
/// call of the browser's animation frame.
class WebGame {
public:
    explicit WebGame(std::chrono::steady_clock::time_point launched);
    ~WebGame();
    WebGame(const WebGame&) = delete;
    WebGame& operator=(const WebGame&) = delete;

    /// Reads the address's query, loads the scene and opens the canvas; false
    /// with a line for the player in `error`.
    bool Start(const std::string& query, std::string& error);
    /// One frame; false once the run is over.
    bool Frame();
    /// The same JSON object as --report writes, as text.
    std::string Report();
    /// Writes unsaved progress now (the page is going away).
    void SaveNow();

private:
    std::chrono::steady_clock::time_point _launched;
    std::chrono::steady_clock::time_point _started;
    Options _options;
    std::unique_ptr<GameSession> _session;
    std::unique_ptr<WindowApp> _app;
};

}  // namespace app
