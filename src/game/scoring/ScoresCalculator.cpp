#include "game/scoring/ScoresCalculator.h"

#include <limits>
#include <stdexcept>
#include <string>

#include "game/score_display/ScoresPresenter.h"
#include "game/scoring/EndlessScoreCalculator.h"
#include "game/scoring/LevelScoreCalculator.h"
#include "platform/scene/TypeInfo.h"

namespace game {

void ScoresCalculator::Describe(platform::TypeBuilder<ScoresCalculator>& t) {
    t.Field("startPointsToIncreaseMultiplayer", &ScoresCalculator::startPointsToIncreaseMultiplier,
            kPointsToIncreaseRange)
        .Field("startDecreaseSpeed", &ScoresCalculator::startDecreaseSpeed, kDecreaseSpeedRange)
        .Field("awardForRiskyJump", &ScoresCalculator::awardForRiskyJump, kAwardRange)
        .Field("_scoresPresenter", &ScoresCalculator::_scoresPresenter);
}

namespace {
/// Keeps a sum in the 32-bit range: a total past it stays at the largest value.
int32_t Saturate(int64_t value) {
    if (value > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (value < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
}
}  // namespace

void ScoresCalculator::StartEndlessGame() {
    _baseScoreCalculator = std::make_unique<EndlessScoreCalculator>(
        startPointsToIncreaseMultiplier, startDecreaseSpeed, UpdateMultiplier, log());
}

void ScoresCalculator::StartLevelGame() {
    _baseScoreCalculator = std::make_unique<LevelScoreCalculator>();
}

void ScoresCalculator::StartCalculate(ModeEnum mode) {
    switch (mode) {
        case ModeEnum::Story:
            StartLevelGame();
            return;
        case ModeEnum::Endless:
            StartEndlessGame();
            return;
    }
    _baseScoreCalculator.reset();
}

void ScoresCalculator::AddScore(int score, int landMultiplier) {
    // Only a game in play books points; a landing before any start is a fault.
    if (!_baseScoreCalculator) throw std::logic_error("a score before any game has started");
    int s = _baseScoreCalculator->Score(score);
    int32_t credited = s;
    std::string text = std::to_string(s);
    if (landMultiplier != 1) {
        int64_t m = static_cast<int64_t>(landMultiplier) * awardForRiskyJump;
        credited = Saturate(m * s);
        text += " * " + std::to_string(m);
    }
    _allScores = Saturate(static_cast<int64_t>(_allScores) + credited);
    _baseScoreCalculator->Calculate(credited);
    _scoresPresenter->UpdateTextBox(text);
    _scoresPresenter->UpdateAllPointsTextBox(_allScores);
    UpdateScores.Raise();
}

void ScoresCalculator::FixedUpdate() {
    if (_baseScoreCalculator) _baseScoreCalculator->Update();
}

}  // namespace game
