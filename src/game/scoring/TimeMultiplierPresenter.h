#pragma once
#include <cstdint>

#include "platform/core/Ref.h"
#include "platform/scene/Component.h"
#include "platform/scene/Tweens.h"

namespace platform {
class Image;
class Text;
}  // namespace platform

namespace game {

class EndlessScoreCalculator;
class ScoresCalculator;

/// The endless multiplier on the play screen: its text ("1.3x") and a bar whose
/// height is the progress toward the next rise. While the multiplier is above
/// 1 the widget shakes and pulses harder the emptier the bar gets, so a player
/// sees the multiplier about to fall back; with motion reduced the bar's height
/// alone tells it, and the text and bar neither shake nor punch.
class TimeMultiplierPresenter : public platform::Component {
public:
    SKYPUTT_COMPONENT(TimeMultiplierPresenter, "TimeMultiplayerPresenter")

    /// The danger animation the widget plays.
    enum class StateAnim { Low = 0, Medium = 1, Extreme = 2, Stay = 3 };

    /// Copy of the endless policy's threshold P.
    int32_t _maxPoints = 0;
    /// Copy of the endless policy's progress C.
    float _currentPoints = 0.0f;
    /// Authored: the bar (its rectangle's height shows C / P), the text, the hub.
    platform::Ref<platform::Image> multiplierBar;
    platform::Ref<platform::Text> multiplierText;
    platform::Ref<ScoresCalculator> _scoresCalculator;
    /// Bar height at a full bar, in canvas units.
    float maxBarHeight = 600.0f;

    /// Hears the hub's multiplier changes and scored landings. It runs when the
    /// endless screen is first shown, which is before the endless policy is
    /// made and copies the hub's list.
    void Awake() override;
    void OnDestroy() override;
    /// The bar follows the progress every frame of an endless game.
    void Update() override;

    /// Copies P and C from the endless policy.
    void UpdateFields();
    /// The multiplier changed: new text, a shake, and calm again at 1.
    void UpdateMultiplier();
    /// A scored landing in either mode: the bar punches up and settles.
    void AnimateScore();
    /// Switches the danger animation to the band of `state` (the bar's fill).
    void AnimateDangerScore(float state);

    /// The danger band of a fill, tested from the emptiest band up.
    static StateAnim BandOf(float fill);
    StateAnim stateAnim() const { return _stateAnim; }

    static void Describe(platform::TypeBuilder<TimeMultiplierPresenter>& t);

private:
    /// The hub's policy when it is the endless one; null before a game and in story.
    EndlessScoreCalculator* EndlessPolicy() const;

    StateAnim _stateAnim = StateAnim::Stay;
    platform::TweenHandle rotateAnim;
    platform::TweenHandle scaleAnim;
};

}  // namespace game
