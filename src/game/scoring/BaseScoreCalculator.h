#pragma once

namespace game {

/// The per-mode score policy that ScoresCalculator owns and calls.
class BaseScoreCalculator {
public:
    virtual ~BaseScoreCalculator() = default;

    /// The points to credit for a landing's zone points.
    virtual int Score(int score) = 0;
    /// One physics step of the policy's own clock.
    virtual void Update() = 0;
    /// The points just credited, after the risky-jump factor.
    virtual void Calculate(int score) = 0;
};

}  // namespace game
