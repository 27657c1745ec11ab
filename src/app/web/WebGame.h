#pragma once
#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "app/Options.h"
#include "app/replay/RunReplay.h"

namespace game {
class GameController;
}  // namespace game

namespace platform {
class DelayedSaveStore;
}  // namespace platform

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
    /// The page is left for good (not kept for the back button): the game quits
    /// as the desktop's does, so the next visit opens on the start menu.
    void LeaveForGood();
    /// Another tab takes the game over: saves, then never runs or saves again.
    void Stop();

private:
    /// Tells the page when a game starts or stops being in play (it keeps the
    /// screen awake meanwhile).
    void WatchPlay();
    /// Tells the player, on the page, while progress is not being kept.
    void WatchSaving();
    /// A run in the address's fragment (#run=...): read and checked; a replay
    /// from it, or the reason there is none.
    void ReadRunLink();

    std::chrono::steady_clock::time_point _launched;
    std::chrono::steady_clock::time_point _started;
    Options _options;
    std::unique_ptr<GameSession> _session;
    std::unique_ptr<WindowApp> _app;
    bool _stopped = false;
    bool _playing = false;
    bool _progressKept = true;
    const platform::DelayedSaveStore* _savingStore = nullptr;  // the session's, when it persists
    int _watchedLoad = -1;
    game::GameController* _controller = nullptr;  // of the scene load _watchedLoad
    std::optional<replay::RunReplay> _replay;     // the run the address holds, being replayed
    std::string _replayRefused;  // why the address's run is not replayed, when it is not
};

}  // namespace app
