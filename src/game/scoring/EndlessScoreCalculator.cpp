/*
 * Runs the rising and draining multiplier of an endless game. Score only reads the multiplier,
 * while Calculate feeds credited points into the progress and may raise it, so a landing is priced
 * before its own rise when Score is called first. Update drains the progress each step and resets
 * the level once it is empty.
 */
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

EndlessScoreCalculator::EndlessScoreCalculator(int32_t startPointsToIncreaseMultiplayer,
                                               float startDecreaseSpeed,
                                               platform::Event<> updateMultiplayer,
                                               platform::Log& log)
    : _startPointsToIncreaseMultiplayer(startPointsToIncreaseMultiplayer),
      _startDecreaseSpeed(startDecreaseSpeed),
      _decreaseSpeed(startDecreaseSpeed),
      _pointsToIncreaseMultiplayer(startPointsToIncreaseMultiplayer),
      UpdateMultiplayer(std::move(updateMultiplayer)),
      _log(log) {}

int EndlessScoreCalculator::Score(int score) {
    return static_cast<int>(_multiplayer * static_cast<float>(score));
}

void EndlessScoreCalculator::Calculate(int score) {
    CalculateMultiplayer(score);
}

void EndlessScoreCalculator::CalculateMultiplayer(int score) {
    _currentPointsToIncrease += static_cast<float>(score);
    // Without this exit the half-full rule at the end would lift the progress after any small
    // landing, not just after a rise.
    if (_currentPointsToIncrease < static_cast<float>(_pointsToIncreaseMultiplayer)) return;
    // A large landing can pass several thresholds at once.
    while (_currentPointsToIncrease >= static_cast<float>(_pointsToIncreaseMultiplayer)) {
        _log.Info("score = " + General(_currentPointsToIncrease) +
                  " All = " + std::to_string(_pointsToIncreaseMultiplayer));
        // The old threshold must be taken off before the rise replaces it. From 100 with 250
        // points: 150 is left against 126, then 24 against 157.
        _currentPointsToIncrease -= static_cast<float>(_pointsToIncreaseMultiplayer);
        IncreaseMultiplayer();
    }
    // The new level starts at least half full.
    float half = static_cast<float>(_pointsToIncreaseMultiplayer / 2);
    // Continuing that example, 157 / 2 is 78 in whole numbers, so the progress of 24 is lifted to
    // 78.
    if (_currentPointsToIncrease < half) _currentPointsToIncrease = half;
}

void EndlessScoreCalculator::IncreaseMultiplayer() {
    _multiplayer += 0.3f;
    _decreaseSpeed += 0.045f;
    // Uses the multiplier already raised: the first rise adds 26, the second 31 rather than 32,
    // since the float lies just below 1.6.
    _pointsToIncreaseMultiplayer += static_cast<int32_t>(_multiplayer * 20.0f);
    // Raised inside the loop, so listeners hear every rise and read the progress before the
    // half-full lift.
    RaiseUpdate();
}

void EndlessScoreCalculator::Update() {
    // At multiplier 1 the progress is kept between landings, however long they take.
    if (_multiplayer <= 1.0f) return;
    _currentPointsToIncrease -= _decreaseSpeed;
    if (_currentPointsToIncrease > 0.0f) return;
    // Listeners of the fall-back still read the drained progress, at or below 0.
    DecreaseMultiplayer();
    _currentPointsToIncrease = 0.0f;
}

void EndlessScoreCalculator::DecreaseMultiplayer() {
    _pointsToIncreaseMultiplayer = _startPointsToIncreaseMultiplayer;
    _multiplayer = 1.0f;
    _decreaseSpeed = _startDecreaseSpeed;
    RaiseUpdate();
}

void EndlessScoreCalculator::RaiseUpdate() const {
    UpdateMultiplayer.Raise();
}

}  // namespace game
