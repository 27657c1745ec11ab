#include "game/game_flow/GameTally.h"

#include <functional>
#include <memory>

#include "game/game_flow/GameController.h"
#include "game/game_flow/TotalScore.h"
#include "platform/scene/Scene.h"

namespace game {

GameTally::GameTally(platform::Engine& engine) : _engine(engine) {
    engine.SceneLoaded.Add([this] { Listen(); }, this);
    if (engine.HasScene()) Listen();
}

// The engine may be gone already; its handler to us is watched and skipped.
GameTally::~GameTally() = default;

template <class F>
std::function<void()> GameTally::WhileAlive(F body) {
    // Handlers belong to the scene's components and end with them; this guard
    // covers a tally that goes first.
    std::weak_ptr<platform::Tracked*> alive = Token();
    return [alive, body] {
        auto self = alive.lock();
        if (self && *self) body();
    };
}

void GameTally::Listen() {
    platform::Scene& scene = _engine.scene();
    if (auto* controller = scene.FindObjectOfType<GameController>(true)) {
        game::GameEnd& end = controller->GameEnd();
        end.WinEvent.Add(WhileAlive([this, controller] { OnWin(*controller); }), controller);
        end.LoseEvent.Add(WhileAlive([this] { ++losses; }), controller);
    }
    if (auto* total = scene.FindObjectOfType<TotalScore>(true))
        total->CoinsCredited.Add(WhileAlive([this] { ++credited; }), total);
}

void GameTally::OnWin(const GameController& controller) {
    ++gamesEnded;
    // The end of an endless game is a fall that is booked like a win.
    if (controller.State() == GameState::Win) {
        ++wins;
    } else {
        ++losses;
    }
}

}  // namespace game
