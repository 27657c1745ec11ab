#include "game/scoring/TimeMultiplierPresenter.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "game/common/ReducedMotion.h"
#include "game/scoring/EndlessScoreCalculator.h"
#include "game/scoring/ScoresCalculator.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/TypeInfo.h"
#include "platform/ui/UiComponents.h"

namespace game {

namespace {

/// One danger band's animation: the angle it starts from, the swing's and the
/// pulse's timing, and whether the pulse overshoots.
struct Band {
    float angle;
    float rotateTime;
    float scale;
    float scaleTime;
    bool backEase;
    bool endless;
};

Band BandFor(TimeMultiplierPresenter::StateAnim state) {
    using S = TimeMultiplierPresenter::StateAnim;
    switch (state) {
        case S::Extreme:
            return {4.0f, 0.14f, 1.2f, 0.12f, true, true};
        case S::Medium:
            return {3.0f, 0.2f, 1.2f, 0.18f, false, true};
        case S::Low:
            return {2.0f, 0.2f, 1.1f, 0.18f, false, true};
        case S::Stay:
            break;
    }
    return {0.0f, 1.0f, 1.0f, 1.0f, false, false};
}

/// The multiplier as the label shows it: up to 7 significant digits, then "x".
std::string MultiplierText(float m) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.7g", static_cast<double>(m));
    std::string text = buffer;
    text += "x";
    return text;
}

}  // namespace

void TimeMultiplierPresenter::Describe(platform::TypeBuilder<TimeMultiplierPresenter>& t) {
    t.Field("multiplayerBar", &TimeMultiplierPresenter::multiplierBar)
        .Field("multiplayerText", &TimeMultiplierPresenter::multiplierText)
        .Field("_scoresCalculator", &TimeMultiplierPresenter::_scoresCalculator)
        .Field("maxBarHeight", &TimeMultiplierPresenter::maxBarHeight);
}

void TimeMultiplierPresenter::Awake() {
    _scoresCalculator->UpdateMultiplier.Add(this, &TimeMultiplierPresenter::UpdateMultiplier);
    _scoresCalculator->UpdateScores.Add(this, &TimeMultiplierPresenter::AnimateScore);
}

void TimeMultiplierPresenter::OnDestroy() {
    if (ScoresCalculator* hub = _scoresCalculator.get()) {
        hub->UpdateMultiplier.Remove(this, &TimeMultiplierPresenter::UpdateMultiplier);
        hub->UpdateScores.Remove(this, &TimeMultiplierPresenter::AnimateScore);
    }
}

EndlessScoreCalculator* TimeMultiplierPresenter::EndlessPolicy() const {
    ScoresCalculator* hub = _scoresCalculator.get();
    return hub ? dynamic_cast<EndlessScoreCalculator*>(hub->BaseScoreCalculator()) : nullptr;
}

void TimeMultiplierPresenter::UpdateFields() {
    EndlessScoreCalculator* policy = EndlessPolicy();
    if (!policy) return;
    _maxPoints = policy->PointsToIncreaseMultiplier();
    _currentPoints = policy->CurrentPointsToIncrease();
}

void TimeMultiplierPresenter::Update() {
    EndlessScoreCalculator* policy = EndlessPolicy();
    // An empty bar keeps the height it had last.
    if (!policy || policy->CurrentPointsToIncrease() <= 0.1f) return;
    UpdateFields();
    const float fill = _currentPoints / static_cast<float>(_maxPoints);
    auto* rect = multiplierBar->object().GetComponent<platform::RectTransform>();
    if (rect) rect->size = {60.0f, maxBarHeight * fill};
    if (policy->Multiplier() > 1.0f) AnimateDangerScore(fill);
}

void TimeMultiplierPresenter::UpdateMultiplier() {
    EndlessScoreCalculator* policy = EndlessPolicy();
    if (!policy) return;
    const float m = policy->Multiplier();
    multiplierText->text = MultiplierText(m);
    if (!MotionReduced(store()))
        tweens()
            .RotateZ(multiplierText->object(), m * 6.0f, 1.0f)
            .SetEase(platform::Ease::Shake)
            .SetLoops(4);
    if (std::abs(m - 1.0f) < 0.01f) AnimateDangerScore(0.0f);
}

void TimeMultiplierPresenter::AnimateScore() {
    if (MotionReduced(store())) return;
    tweens().ScaleY(multiplierBar->object(), 1.2f, 1.0f).SetEase(platform::Ease::Punch);
}

TimeMultiplierPresenter::StateAnim TimeMultiplierPresenter::BandOf(float fill) {
    if (fill > 0.0f && fill < 0.1f) return StateAnim::Extreme;
    if (fill > 0.0f && fill < 0.2f) return StateAnim::Medium;
    if (fill > 0.0f && fill < 0.4f) return StateAnim::Low;
    return StateAnim::Stay;
}

void TimeMultiplierPresenter::AnimateDangerScore(float state) {
    const StateAnim next = BandOf(state);
    // The running swing and pulse go on while the band stays the same.
    if (next == _stateAnim) return;
    rotateAnim.Kill();
    scaleAnim.Kill();
    _stateAnim = next;
    // Calm motion: the bar's own height tells the danger, without the swing and pulse.
    if (MotionReduced(store())) return;
    const Band band = BandFor(next);
    platform::SceneObject& widget = object();
    platform::Tweens& t = tweens();
    t.RotateZ(widget, band.angle, 0.0f);
    rotateAnim = t.RotateZ(widget, -band.angle, band.rotateTime);
    scaleAnim = t.Scale(widget, band.scale, band.scaleTime);
    if (band.endless) {
        rotateAnim.SetLoops(-1, platform::LoopType::PingPong);
        scaleAnim.SetLoops(-1, platform::LoopType::PingPong);
    }
    if (band.backEase) scaleAnim.SetEase(platform::Ease::InOutBack);
}

}  // namespace game
