#pragma once
#include <cstdint>
#include <memory>

#include "game/common/ModeEnum.h"
#include "game/scoring/BaseScoreCalculator.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/scene/Component.h"

namespace game {

class ScoresPresenter;

/// The score hub of a game: owns the mode's score policy, credits each scored
/// landing with the risky-jump factor, keeps the game's total and drives the
/// score labels. Every physics step it runs the policy's own clock.
class ScoresCalculator : public platform::Component {
public:
    SKYPUTT_COMPONENT(ScoresCalculator)

    /// Points credited in this game; a scene holds exactly one game.
    int32_t AllScores() const { return _allScores; }
    /// The factor per queue position of a landing that skips platforms.
    int32_t AwardForRiskyJump() const { return awardForRiskyJump; }
    /// The current policy, or null before a game starts.
    game::BaseScoreCalculator* BaseScoreCalculator() const { return _baseScoreCalculator.get(); }

    /// A new endless policy from the scene values and the UpdateMultiplier
    /// handlers as they stand now; listeners added later are not heard by it.
    void StartEndlessGame();
    /// A new story policy.
    void StartLevelGame();

    /// The same choice by mode; any other value leaves no policy.
    void StartCalculate(ModeEnum mode);

    /// Credits one scored landing: `score` zone points at jump count
    /// `landMultiplier`. A jump count of 1 counts plainly; any other, 0 too,
    /// multiplies by jump count x award, so a landing back on the take-off
    /// platform credits nothing but is still shown.
    void AddScore(int score, int landMultiplier);

    /// Runs the policy's clock while the hub's object is active.
    void FixedUpdate() override;

    /// Handed to the endless policy; raised when its multiplier changes.
    platform::Event<> UpdateMultiplier;
    /// Raised after every scored landing.
    platform::Event<> UpdateScores;

    /// First threshold P0 of the endless multiplier.
    int32_t startPointsToIncreaseMultiplier = 0;
    /// A landing passes the thresholds one by one, each higher than the last: a
    /// first one far below zero would be passed for ever.
    static constexpr platform::IntRange kPointsToIncreaseRange{0, 1000000};
    /// The multiplier's drain, points a frame: a negative one fills it without end.
    static constexpr platform::FloatRange kDecreaseSpeedRange{0.0f, 1000000.0f};
    /// The factor of a skipped platform, shown on each platform's marker ("4x"):
    /// past a thousand it overflows the markers' own numbers.
    static constexpr platform::IntRange kAwardRange{0, 1000};
    /// First drain per physics step V0 of the endless multiplier.
    float startDecreaseSpeed = 0.0f;
    /// The factor per queue position for landings that skip platforms.
    int32_t awardForRiskyJump = 2;

    static void Describe(platform::TypeBuilder<ScoresCalculator>& t);

private:
    int32_t _allScores = 0;
    std::unique_ptr<game::BaseScoreCalculator> _baseScoreCalculator;
    platform::Ref<ScoresPresenter> _scoresPresenter;
};

}  // namespace game
