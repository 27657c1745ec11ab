#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/course/CourseFixture.h"
#include "support/GameTestContext.h"

using coursefixture::Course;

namespace {

struct ScoreTextsTest : ::testing::Test {
    support::GameTestContext ctx;
    Course course;

    void SetUp() override {
        ctx.Build([this](platform::Scene& s) { course.Add(s, {}); });
        ctx.Frames(1);
    }
    platform::Text& landing() { return *course.presenter->textBox; }
    platform::Text& total() { return *course.presenter->allScoresTextBox; }
};

}  // namespace

TEST_F(ScoreTextsTest, TheTotalCountsUpSlowlyAtFirstAndEndsOnTheNewTotal) {
    course.presenter->UpdateAllPointsTextBox(100);
    std::vector<int> shown;
    for (int i = 0; i < 60; ++i) {
        ctx.Frames(1);
        shown.push_back(std::stoi(total().text));
    }
    EXPECT_LT(shown[29], 30) << "ease-in-quad: a quarter of the way at half time";
    for (size_t i = 1; i < shown.size(); ++i) EXPECT_GE(shown[i], shown[i - 1]);
    EXPECT_EQ(total().text, "100");
}

TEST_F(ScoreTextsTest, TheLandingLabelShowsTheTextRisesAndDropsAwayAfterTwoSeconds) {
    course.presenter->UpdateTextBox("50 * 4");
    EXPECT_EQ(landing().text, "50 * 4");
    ctx.Simulate(1.5);
    EXPECT_NEAR(landing().object().localPosition.y, 550.0f, 1.0f);
    EXPECT_EQ(landing().object().localScale, glm::vec3(1.0f));
    ctx.Simulate(2.0);
    EXPECT_NEAR(landing().object().localPosition.y, -800.0f, 1.0f);
    EXPECT_EQ(landing().object().localScale, glm::vec3(0.0f)) << "invisible until the next landing";
    EXPECT_NEAR(landing().fontSize, 200.0f, 1e-3f) << "the pulse settles back";
}

TEST_F(ScoreTextsTest, ANewLandingWithinTwoSecondsStartsTheLabelAgain) {
    course.presenter->UpdateTextBox("100");
    ctx.Simulate(1.9);
    course.presenter->UpdateTextBox("30");
    ctx.Simulate(1.5);
    EXPECT_NEAR(landing().object().localPosition.y, 550.0f, 1.0f)
        << "the first landing's drop was cancelled";
    EXPECT_EQ(landing().object().localScale, glm::vec3(1.0f));
}

TEST_F(ScoreTextsTest, TheTargetFadesToClearWhite) {
    game::ScoreSystemAnimation* fade =
        course.first->object().GetComponentInChildren<game::ScoreSystemAnimation>();
    fade->FadeValues(0.5f);
    EXPECT_EQ(fade->aim->color, glm::vec4(1.0f, 1.0f, 1.0f, 0.5f));
    for (auto& label : fade->scoreTextBoxes)
        EXPECT_EQ(label->color, glm::vec4(1.0f, 1.0f, 1.0f, 0.5f));
    fade->PlayFadeAnimation();
    ctx.Simulate(1.1);
    EXPECT_EQ(fade->aim->color.a, 0.0f);
}
