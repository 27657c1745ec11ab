#pragma once
#include "game/scoring/BaseScoreCalculator.h"

namespace game {

/// The story policy: points pass unchanged and nothing else happens.
class LevelScoreCalculator : public BaseScoreCalculator {
public:
    /// Returns `score` as it is.
    int Score(int score) override { return score; }
    /// Nothing to do: the story policy has no clock.
    void Update() override {}
    /// Nothing to do: the story policy keeps no progress.
    void Calculate(int /*score*/) override {}
};

}  // namespace game
