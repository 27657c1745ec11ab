#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>

#include "app/Options.h"
#include "app/board/BoardAddress.h"
#include "autoplay/Bot.h"
#include "game/adverts/AdvertTally.h"
#include "game/game_flow/GameTally.h"
#include "platform/ads/SimulatedAdSdk.h"
#include "platform/core/Log.h"
#include "platform/runtime/Engine.h"
#include "platform/share/Board.h"
#include "platform/store/KeyValueStorage.h"
#include "platform/store/SettingsStore.h"

namespace content {
class SceneLoader;
}  // namespace content

namespace app {

namespace replay {
class RunRecorder;
class RunShelf;
}  // namespace replay

/// One run of the game, with or without a window: the log, the settings store,
/// the engine and the scene. The window drives it with its own frame times; the
/// headless runner with fixed frames. Nothing here draws or plays sound.
class GameSession {
public:
    /// Makes the run's settings store with the run's log (the browser keeps it in its storage).
    using StoreMaker = std::function<std::unique_ptr<platform::SettingsStore>(platform::Log&)>;

    /// Makes the log, the store (`makeStore`'s, else one in the save directory)
    /// and the engine, seeded.
    explicit GameSession(const Options& options, const StoreMaker& makeStore = {});
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    /// The scene file a run loads: --scene, else the game's own.
    static std::filesystem::path SceneFile(const Options& options);
    /// The advert unit identifiers a run reads at start.
    static std::filesystem::path AdUnitsFile();
    /// Reads the advert unit identifiers, then loads the scene and builds it. A
    /// bad identifiers file throws platform::AdUnitError, a content fault
    /// content::LoadError; either leaves nothing built.
    void Load(const std::filesystem::path& sceneFile);
    /// Load in two steps, for a host that yields between them (a page): Read takes
    /// the advert unit identifiers and reads and parses the scene file, Build builds
    /// what Read parsed (nothing, when it parsed nothing). Each throws as Load does.
    void Read(const std::filesystem::path& sceneFile);
    void Build();
    /// Presses the start screen's button for a mode, through the operation the
    /// button itself calls, and only while the start screen is up (a story
    /// restart goes straight into play: pressing there would start it twice).
    /// With the bot playing it presses nothing: the bot taps the button itself.
    void PressMode(StartMode mode);
    /// One frame of `dt` seconds of game time; the bot, when it plays, touches
    /// the screen first.
    void Frame(float dt);
    /// The quit notification: components hear it and the store is saved. A game
    /// in play ends its recorded run first.
    void Quit();

    platform::Engine& engine() { return *_engine; }
    /// The simulated advert network the run's adverts come from.
    platform::SimulatedAdSdk& ads() { return *_ads; }
    platform::Log& log() { return _log; }
    /// The recording of the games as they are played (every session records).
    replay::RunRecorder& recorder() { return *_recorder; }
    /// From now on every run that ends is offered to `shelf`, which keeps the best.
    void KeepRuns(std::unique_ptr<replay::RunShelf> shelf);
    /// From now on finished daily runs go through `link` to the board at
    /// `address`, as the player kept in `keep` (with the queue of runs not sent
    /// yet; null: this run only).
    void ConnectBoard(const BoardAddress& address, std::unique_ptr<platform::BoardLink> link,
                      std::unique_ptr<platform::KeyValueStorage> keep);
    /// The shelf of kept runs, or null when this session keeps none (a replay).
    replay::RunShelf* shelf() { return _shelf.get(); }
    /// The bot, when --autoplay plays; null otherwise.
    autoplay::Bot* bot() { return _bot.get(); }
    uint64_t seed() const { return _seed; }
    /// The site address a run's link begins with (--site; the page's own in the browser).
    const std::string& site() const { return _site; }
    /// The games of the run so far, across scene reloads.
    const game::GameTally& tally() const { return *_tally; }

    /// The scene's root of islands, clouds and props, left out by --no-scenery.
    static constexpr const char* kSceneryRoot = "/Scenery";

private:
    platform::Log _log;
    std::unique_ptr<platform::SettingsStore> _store;
    std::unique_ptr<platform::SimulatedAdSdk> _ads;  // outlives the engine's scenes
    std::unique_ptr<platform::Engine> _engine;
    uint64_t _seed;
    std::string _site;
    std::unique_ptr<game::GameTally> _tally;  // the games of the run, for the report and --games
    std::unique_ptr<game::AdvertTally> _advertTally;  // rewards applied, for the report
    bool _scenery = true;
    std::unique_ptr<content::SceneLoader> _read;  // parsed by Read, for Build
    std::unique_ptr<autoplay::Bot> _bot;
    std::unique_ptr<replay::RunRecorder> _recorder;
    std::unique_ptr<replay::RunShelf> _shelf;
    std::unique_ptr<platform::KeyValueStorage> _boardKeep;
    std::unique_ptr<platform::BoardLink>
        _boardLink;  // after the engine: its answers reach the scene
};

}  // namespace app
