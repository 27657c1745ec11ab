#include "game/scoring/EndlessScoreCalculator.h"

#include <cstdio>
#include <string>

namespace game {

namespace {
/// A float as a general number of at most 7 significant digits (100 -> "100").
std::string General(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.7G", static_cast<double>(value));
    return text;
}
}  // namespace

EndlessScoreCalculator::EndlessScoreCalculator(int32_t startPointsToIncreaseMultiplier,
                                               float startDecreaseSpeed,
                                               platform::Event<> updateMultiplier,
                                               platform::Log& log)
    : _startPointsToIncreaseMultiplier(startPointsToIncreaseMultiplier),
      _startDecreaseSpeed(startDecreaseSpeed),
      _decreaseSpeed(startDecreaseSpeed),
      _pointsToIncreaseMultiplier(startPointsToIncreaseMultiplier),
      UpdateMultiplier(std::move(updateMultiplier)),
      _log(log) {}

int EndlessScoreCalculator::Score(int score) {
    return static_cast<int>(_multiplier * static_cast<float>(score));
}

void EndlessScoreCalculator::Calculate(int score) {
    CalculateMultiplier(score);
}

void EndlessScoreCalculator::CalculateMultiplier(int score) {
    _currentPointsToIncrease += static_cast<float>(score);
    if (_currentPointsToIncrease < static_cast<float>(_pointsToIncreaseMultiplier)) return;
    // A large landing can pass several thresholds at once.
    while (_currentPointsToIncrease >= static_cast<float>(_pointsToIncreaseMultiplier)) {
        _log.Info("score = " + General(_currentPointsToIncrease) +
                  " All = " + std::to_string(_pointsToIncreaseMultiplier));
        _currentPointsToIncrease -= static_cast<float>(_pointsToIncreaseMultiplier);
        IncreaseMultiplier();
    }
    // The new level starts at least half full.
    float half = static_cast<float>(_pointsToIncreaseMultiplier / 2);
    if (_currentPointsToIncrease < half) _currentPointsToIncrease = half;
}

void EndlessScoreCalculator::IncreaseMultiplier() {
    _multiplier += 0.3f;
    _decreaseSpeed += 0.045f;
    _pointsToIncreaseMultiplier += static_cast<int32_t>(_multiplier * 20.0f);
    RaiseUpdate();
}

void EndlessScoreCalculator::Update() {
    if (_multiplier <= 1.0f) return;
    _currentPointsToIncrease -= _decreaseSpeed;
    if (_currentPointsToIncrease > 0.0f) return;
    // Listeners of the fall-back still read the drained progress, at or below 0.
    DecreaseMultiplier();
    _currentPointsToIncrease = 0.0f;
}

void EndlessScoreCalculator::DecreaseMultiplier() {
    _pointsToIncreaseMultiplier = _startPointsToIncreaseMultiplier;
    _multiplier = 1.0f;
    _decreaseSpeed = _startDecreaseSpeed;
    RaiseUpdate();
}

void EndlessScoreCalculator::RaiseUpdate() const {
    UpdateMultiplier.Raise();
}

}  // namespace game
