#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "game/course/CourseFixture.h"
#include "game/scoring/EndlessScoreCalculator.h"
#include "game/scoring/TimeMultiplierPresenter.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Tweens.h"
#include "platform/ui/UiComponents.h"
#include "support/GameTestContext.h"

namespace multiplier_bar_test {
namespace {

using Band = game::TimeMultiplierPresenter::StateAnim;

/// The course's score hub and the bar widget, shown before a game starts, as
/// the endless screen is.
struct BarFixture {
    support::GameTestContext ctx;
    coursefixture::Course course;
    game::TimeMultiplierPresenter* bar = nullptr;
    platform::SceneObject* barImage = nullptr;
    platform::Text* text = nullptr;

    BarFixture() {
        ctx.Build([this](platform::Scene& s) {
            course.Add(s, {});
            platform::SceneObject* widget = s.CreateObject("Widget");
            widget->AddComponent<platform::RectTransform>();
            barImage = s.CreateObject("Bar", widget);
            barImage->AddComponent<platform::RectTransform>()->size = {60, 0};
            platform::SceneObject* label = s.CreateObject("Text", widget);
            label->AddComponent<platform::RectTransform>();
            text = label->AddComponent<platform::Text>();
            text->text = "1x";
            bar = widget->AddComponent<game::TimeMultiplierPresenter>();
            bar->multiplierBar = barImage->AddComponent<platform::Image>();
            bar->multiplierText = text;
            bar->_scoresCalculator = course.scores;
        });
        ctx.Frames(1);
    }
    game::EndlessScoreCalculator& Endless() {
        course.scores->StartEndlessGame();
        return *dynamic_cast<game::EndlessScoreCalculator*>(course.scores->BaseScoreCalculator());
    }
    float Height() { return barImage->GetComponent<platform::RectTransform>()->size.y; }
    float WidgetAngle() { return glm::degrees(glm::roll(bar->object().localRotation)); }
};

TEST(TimeMultiplierPresenter, DangerBandsByFill) {
    struct Case {
        float fill;
        Band band;
    };
    const Case cases[] = {
        {0.05f, Band::Extreme}, {0.0999f, Band::Extreme}, {0.1f, Band::Medium},
        {0.15f, Band::Medium},  {0.2f, Band::Low},        {0.39f, Band::Low},
        {0.4f, Band::Stay},     {0.9f, Band::Stay},       {0.0f, Band::Stay},
        {-0.2f, Band::Stay},    {1.5f, Band::Stay},
    };
    for (const Case& c : cases)
        EXPECT_EQ(game::TimeMultiplierPresenter::BandOf(c.fill), c.band) << c.fill;
}

TEST(TimeMultiplierPresenter, ABandSwitchStartsItsSwingOnceAndTheSameBandStartsNothing) {
    BarFixture f;
    const size_t before = f.ctx.scene().tweens().ActiveCount();
    f.bar->AnimateDangerScore(0.05f);
    EXPECT_EQ(f.bar->stateAnim(), Band::Extreme);
    const size_t started = f.ctx.scene().tweens().ActiveCount() - before;
    EXPECT_EQ(started, 3u) << "the snap to the first angle, the swing and the pulse";
    f.ctx.Frames(1);
    EXPECT_NEAR(f.WidgetAngle(), 4.0f, 1.2f) << "starts from 4 degrees, swinging to -4";
    const size_t running = f.ctx.scene().tweens().ActiveCount();
    for (int i = 0; i < 5; ++i) f.bar->AnimateDangerScore(0.05f);
    EXPECT_EQ(f.ctx.scene().tweens().ActiveCount(), running);
    // Swings between the two angles for as long as the band holds.
    float lowest = 10.0f, highest = -10.0f;
    for (int i = 0; i < 30; ++i) {
        f.ctx.Frames(1);
        lowest = std::min(lowest, f.WidgetAngle());
        highest = std::max(highest, f.WidgetAngle());
    }
    EXPECT_LT(lowest, -3.5f);
    EXPECT_GT(highest, 3.5f);
    // A refill calms it back down to level and size 1 within a second.
    f.bar->AnimateDangerScore(0.8f);
    EXPECT_EQ(f.bar->stateAnim(), Band::Stay);
    f.ctx.Simulate(1.05);
    EXPECT_NEAR(f.WidgetAngle(), 0.0f, 1e-3f);
    EXPECT_NEAR(f.bar->object().localScale.x, 1.0f, 1e-4f);
}

TEST(TimeMultiplierPresenter, TheFirstCallWithAFullBarChangesNothing) {
    BarFixture f;
    const size_t before = f.ctx.scene().tweens().ActiveCount();
    f.bar->AnimateDangerScore(0.6f);
    EXPECT_EQ(f.ctx.scene().tweens().ActiveCount(), before);
    EXPECT_EQ(f.bar->stateAnim(), Band::Stay);
}

TEST(TimeMultiplierPresenter, TheBarFollowsTheProgressAndShakesOnlyAboveOne) {
    BarFixture f;
    game::EndlessScoreCalculator& policy = f.Endless();
    policy.SetPointsToIncreaseMultiplier(126);
    policy.SetCurrentPointsToIncrease(63.0f);
    f.ctx.Frames(1);
    EXPECT_FLOAT_EQ(f.Height(), 300.0f);
    EXPECT_EQ(f.bar->_maxPoints, 126);
    EXPECT_EQ(f.barImage->GetComponent<platform::RectTransform>()->size.x, 60.0f);
    // At a multiplier of 1 no fill sets it shaking.
    policy.SetCurrentPointsToIncrease(6.0f);
    f.ctx.Frames(2);
    EXPECT_EQ(f.bar->stateAnim(), Band::Stay);
    const float drained = 600.0f * policy.CurrentPointsToIncrease() / 126.0f;
    EXPECT_NEAR(f.Height(), drained, 0.01f);
    policy.SetMultiplier(1.3f);
    f.ctx.Frames(1);
    EXPECT_EQ(f.bar->stateAnim(), Band::Extreme);
    // An emptied bar keeps the height it had last.
    const float last = f.Height();
    policy.SetCurrentPointsToIncrease(0.05f);
    f.ctx.Frames(1);
    EXPECT_EQ(f.Height(), last);
}

TEST(TimeMultiplierPresenter, AMultiplierChangeWritesItsTextAndAFallBackCalmsTheWidget) {
    BarFixture f;
    game::EndlessScoreCalculator& policy = f.Endless();
    policy.SetMultiplier(1.3f);
    f.course.scores->UpdateMultiplier.Raise();
    EXPECT_EQ(f.text->text, "1.3x");
    f.bar->AnimateDangerScore(0.05f);
    policy.SetMultiplier(1.0f);
    f.course.scores->UpdateMultiplier.Raise();
    EXPECT_EQ(f.text->text, "1x");
    EXPECT_EQ(f.bar->stateAnim(), Band::Stay);
    policy.SetMultiplier(2.2f);
    f.course.scores->UpdateMultiplier.Raise();
    EXPECT_EQ(f.text->text, "2.2x");
}

TEST(TimeMultiplierPresenter, ScoredLandingsPunchTheBarInEitherMode) {
    for (bool endless : {false, true}) {
        BarFixture f;
        if (endless)
            f.Endless();
        else
            f.course.scores->StartLevelGame();
        f.course.scores->AddScore(50, 1);
        float highest = 1.0f;
        for (int i = 0; i < 30; ++i) {
            f.ctx.Frames(1);
            highest = std::max(highest, f.barImage->localScale.y);
        }
        EXPECT_GT(highest, 1.1f) << endless;
        f.ctx.Simulate(1.0);
        EXPECT_NEAR(f.barImage->localScale.y, 1.0f, 1e-3f) << "settles back";
    }
}

}  // namespace
}  // namespace multiplier_bar_test
