#include "app/GameSession.h"

#include <random>

#include "app/DataFolder.h"
#include "app/GameScreen.h"
#include "app/SettingsStoreFactory.h"
#include "app/board/BoardPlayer.h"
#include "app/replay/RunCodec.h"
#include "app/replay/RunRecorder.h"
#include "app/replay/RunShelf.h"
#include "content/ButtonBinding.h"
#include "content/ComponentRegistry.h"
#include "content/SceneLoader.h"
#include "game/adverts/AdvertsTypes.h"
#include "game/game_flow/GameController.h"
#include "platform/ads/AdUnitIds.h"
#include "platform/input/Input.h"
#include "platform/scene/Scene.h"
#include "platform/share/Sharing.h"

namespace app {

namespace {

uint64_t FreshSeed() {
    std::random_device device;
    return (static_cast<uint64_t>(device()) << 32) | device();
}

}  // namespace

GameSession::GameSession(const Options& options, const StoreMaker& makeStore)
    : _seed(options.seed ? *options.seed : FreshSeed()),
      _site(options.site),
      _scenery(!options.noScenery) {
    _log.SetEchoLevel(
        static_cast<int>(options.verbose ? platform::LogLevel::Info : platform::LogLevel::Warning));
    _store = makeStore ? makeStore(_log) : MakeSettingsStore(options.saveDir, _log);
    // The network draws from a seed of its own, so its answers do not shift the game's draws.
    _ads = std::make_unique<platform::SimulatedAdSdk>(options.ads.value_or(platform::AdSettings{}),
                                                      _seed ^ 0x5ad5ad5ad5ad5adULL);
    _engine = std::make_unique<platform::Engine>(*_store, _log);
    _engine->SetAds(_ads.get());
    _engine->random().Seed(_seed);
    // A day given stands for the whole run; otherwise the daily follows the clock.
    if (options.daily) _engine->calendar().Fix(*options.daily);
    // The game sees the reference grown to the screen's shape; the window keeps
    // it up to date as it is resized.
    _engine->input().SetScreenSize(
        GameScreen::Of(options.headless ? options.screen : options.window));
    _engine->input().SetSafeArea(options.safeArea.value_or(platform::ScreenInsets{}));
    _recorder = std::make_unique<replay::RunRecorder>(*_engine, _seed);
    // Share's link replays the game that has just ended (or, before any end, the one in play).
    _engine->sharing().SetLinkSource([this] {
        const auto& finished = _recorder->lastFinished();
        return replay::RunLink(finished ? *finished : _recorder->Current(), _site);
    });
    _tally = std::make_unique<game::GameTally>(*_engine);
    _advertTally = std::make_unique<game::AdvertTally>(*_engine);
    if (options.autoplay) {
        autoplay::Bot::Settings bot;
        bot.skill = *options.autoplay;
        bot.seed = _seed;
        if (options.mode)
            bot.mode =
                *options.mode == StartMode::Story ? game::ModeEnum::Story : game::ModeEnum::Endless;
        bot.daily = options.mode == StartMode::Daily;
        _bot = std::make_unique<autoplay::Bot>(*_engine, bot);
        // The bot plays through the end panel: a game counts once its coins are in.
        _tally->countCredits = true;
    }
}

GameSession::~GameSession() {
    // Answers still on their way go nowhere once the board is let go.
    _engine->sharing().board().Connect(nullptr, "", "");
    _engine->sharing().board().KeepQueueIn(nullptr);
    _boardLink.reset();
    // The recorder lets go of the engine's input; the scene goes before the store it writes to.
    _recorder.reset();
    _engine.reset();
}

void GameSession::KeepRuns(std::unique_ptr<replay::RunShelf> shelf) {
    _shelf = std::move(shelf);
    _recorder->onFinished = [this](const replay::RecordedRun& run) { _shelf->Offer(run); };
}

void GameSession::ConnectBoard(const BoardAddress& address,
                               std::unique_ptr<platform::BoardLink> link,
                               std::unique_ptr<platform::KeyValueStorage> keep) {
    _boardKeep = std::move(keep);
    _boardLink = std::move(link);
    const BoardPlayer player = BoardPlayer::Kept(_boardKeep.get());
    platform::Board& board = _engine->sharing().board();
    board.KeepQueueIn(_boardKeep.get());
    board.Connect(_boardLink.get(), player.id, player.name);
    board.SendQueued();  // the runs a visit offline left
    _log.Info("the board at " + address.Origin() + ", as " + player.name);
}

void GameSession::Frame(float dt) {
    if (_boardLink) {
        _boardLink->Poll();
        _engine->sharing().board().Tick(dt);
    }
    if (_bot) _bot->BeforeFrame();
    _engine->Frame(dt);
    _recorder->AfterFrame();
}

void GameSession::Quit() {
    _recorder->Quit();
    _engine->Quit();
}

std::filesystem::path GameSession::SceneFile(const Options& options) {
    return options.scene ? std::filesystem::path(*options.scene)
                         : DataFolder::File(DataFolder::kMarker);
}

std::filesystem::path GameSession::AdUnitsFile() {
    return DataFolder::File("adverts.json");
}

void GameSession::Load(const std::filesystem::path& sceneFile) {
    Read(sceneFile);
    Build();
}

void GameSession::Read(const std::filesystem::path& sceneFile) {
    _read.reset();
    _engine->adUnits() = platform::AdUnitIds::Load(AdUnitsFile(), game::AdvertPlacementNames());
    _read = std::make_unique<content::SceneLoader>(content::SceneLoader::FromFile(sceneFile));
}

void GameSession::Build() {
    if (!_read) return;
    const std::unique_ptr<content::SceneLoader> loader = std::move(_read);
    // Every build of the scene (each restart too) begins a recorded run, and
    // with --no-scenery leaves the scenery switched off.
    platform::Engine::SceneBuilder build = loader->Builder();
    _engine->SetSceneBuilder([this, build](platform::Scene& scene) {
        _recorder->BeforeSceneBuild();
        build(scene);
        if (!_scenery)
            if (platform::SceneObject* scenery = scene.Find(kSceneryRoot))
                scenery->SetActive(false);
        _recorder->AfterSceneBuild(scene);
    });
    try {
        _engine->LoadSceneNow();
    } catch (...) {
        _engine->SetSceneBuilder(nullptr);
        throw;
    }
}

void GameSession::PressMode(StartMode mode) {
    if (_bot) return;
    auto* controller = _engine->scene().FindObjectOfType<game::GameController>(true);
    if (controller && controller->State() != game::GameState::Start) return;
    const std::string name = mode == StartMode::Story   ? "GameController.SetGameModeStory"
                             : mode == StartMode::Daily ? "GameController.SetGameModeDaily"
                                                        : "GameController.SetGameModeEndless";
    auto op = content::ComponentRegistry::Game()->FindOperation(name);
    platform::Component* target =
        op.call ? content::ButtonBinding::FindInstance(_engine->scene(), op.type->name) : nullptr;
    if (!target) {
        _log.Warning("--mode: the scene has nothing that answers " + name);
        return;
    }
    _engine->scene().Guard(target, "--mode", [&] { (*op.call)(*target); });
    _recorder->ModePressed();
}

}  // namespace app
