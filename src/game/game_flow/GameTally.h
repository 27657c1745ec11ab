#pragma once
#include <functional>

#include "platform/core/Tracked.h"
#include "platform/runtime/Engine.h"

namespace game {

class GameController;

/// Counts the games of one run across scene reloads, for the run's report and
/// its --games limit. Every scene gets a fresh controller, so the tally listens
/// to the one of each scene as it loads. Engine and tally may go in either
/// order: no handler reaches a tally that is gone.
class GameTally : public platform::Tracked {
public:
    /// Listens to the engine's scene loads and to the scene that is live now.
    explicit GameTally(platform::Engine& engine);
    ~GameTally() override;
    GameTally(const GameTally&) = delete;
    GameTally& operator=(const GameTally&) = delete;

    /// Games ended with a result: story levels won and endless games over.
    int gamesEnded = 0;
    /// Story levels won.
    int wins = 0;
    /// Falls that ended a game: story losses and endless games over.
    int losses = 0;
    /// Continues whose coins were credited.
    int credited = 0;
    /// Who plays through the end panel (the bot) counts a game once its coins
    /// are credited; otherwise once it has ended.
    bool countCredits = false;

    /// What --games compares with.
    int GamesEnded() const { return countCredits ? credited : gamesEnded; }

private:
    template <class F>
    std::function<void()> WhileAlive(F body);
    void Listen();
    void OnWin(const GameController& controller);

    platform::Engine& _engine;
};

}  // namespace game
