#pragma once
#include <cstdint>

#include "game/scoring/BaseScoreCalculator.h"
#include "platform/core/Event.h"
#include "platform/core/Log.h"

namespace game {

/// The endless policy: points are multiplied by a multiplier that rises by 0.3
/// each time credited points fill the progress up to a growing threshold, and
/// falls back to 1 when the progress drains empty. All of it is in 32-bit
/// floats on purpose: the truncations of the rises depend on it (1.3 is stored
/// as 1.29999995, so 2 rises turn 100 points into 159).
class EndlessScoreCalculator : public BaseScoreCalculator {
public:
    /// Starts at level 0: M = 1, V = V0, P = P0, C = 0. `updateMultiplier` is a
    /// copy of the hub's list as it stands now; later additions to the hub's list
    /// are not heard. `log` receives a "score = " line for every rise.
    EndlessScoreCalculator(int32_t startPointsToIncreaseMultiplier, float startDecreaseSpeed,
                           platform::Event<> updateMultiplier, platform::Log& log);

    /// M x score in floats, truncated toward zero.
    int Score(int score) override;
    /// One physics step of the drain; at level 0 nothing drains.
    void Update() override;
    /// Adds credited points to the progress and rises as often as it fills.
    void Calculate(int score) override;

    /// The multiplier M.
    float Multiplier() const { return _multiplier; }
    void SetMultiplier(float value) { _multiplier = value; }
    /// The progress C toward the next rise.
    float CurrentPointsToIncrease() const { return _currentPointsToIncrease; }
    void SetCurrentPointsToIncrease(float value) { _currentPointsToIncrease = value; }
    /// The threshold P of the next rise.
    int32_t PointsToIncreaseMultiplier() const { return _pointsToIncreaseMultiplier; }
    void SetPointsToIncreaseMultiplier(int32_t value) { _pointsToIncreaseMultiplier = value; }
    /// The drain per physics step V.
    float DecreaseSpeed() const { return _decreaseSpeed; }

    /// The fall-back to level 0, leaving the progress as it is.
    void DecreaseMultiplier();

private:
    void CalculateMultiplier(int score);
    void IncreaseMultiplier();
    void RaiseUpdate() const;

    const int32_t _startPointsToIncreaseMultiplier;
    const float _startDecreaseSpeed;
    float _multiplier = 1.0f;
    float _decreaseSpeed;
    float _currentPointsToIncrease = 0.0f;
    int32_t _pointsToIncreaseMultiplier;
    platform::Event<> UpdateMultiplier;
    platform::Log& _log;
};

}  // namespace game
