#include "game/game_flow/GameTally.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "game/game_flow/GameController.h"
#include "game/game_flow/TotalScore.h"
#include "platform/scene/Scene.h"

namespace game {

namespace {
// Live tallies; a run has one, tests may have several engines at once.
std::vector<GameTally*>& Tallies() {
    static std::vector<GameTally*> tallies;
    return tallies;
}
}  // namespace

GameTally::GameTally(platform::Engine& engine) : _engine(engine) {
    Tallies().push_back(this);
    engine.SceneLoaded.Add([this] { Listen(); }, this);
    if (engine.HasScene()) Listen();
}

GameTally::~GameTally() {
    // The engine may be gone already; its handler to us is watched and skipped.
    std::erase(Tallies(), this);
}

GameTally* GameTally::For(const platform::Engine& engine) {
    for (GameTally* tally : Tallies())
        if (&tally->_engine == &engine) return tally;
    return nullptr;
}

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
