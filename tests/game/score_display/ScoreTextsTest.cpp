/*
 * Checks the two score labels and the fading target on a built course. The total counts up over
 * about 60 frames, while the landing label rises, waits and drops away. The tests look partway and
 * after the end, so both the easing and the exact final value are covered, along with a restart in
 * the middle and starting numbers that are hard to count from.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/course/CourseFixture.h"
#include "platform/scene/Scene.h"
#include "support/GameTestContext.h"

namespace score_texts_test {
namespace {

using coursefixture::Course;

struct ScoreTextsTest : ::testing::Test {
    support::GameTestContext ctx;
    Course course;

    // The frame after the build lets the course start before a test asks a label to change.
    void SetUp() override {
        ctx.Build([this](platform::Scene& s) { course.Add(s, {}); });
        ctx.Frames(1);
    }
    platform::Text& landing() { return *course.presenter->textBox; }
    platform::Text& total() { return *course.presenter->allScoresTextBox; }
};

TEST_F(ScoreTextsTest, TheTotalCountsUpSlowlyAtFirstAndEndsOnTheNewTotal) {
    course.presenter->UpdateAllPointsTextBox(100);
    std::vector<int> shown;
    for (int i = 0; i < 60; ++i) {
        ctx.Frames(1);
        shown.push_back(std::stoi(total().text));
    }
    // Half of the time squared is a quarter, so about 25 of 100 is showing, where a steady count
    // would show 50.
    EXPECT_LT(shown[29], 30) << "ease-in-quad: a quarter of the way at half time";
    for (size_t i = 1; i < shown.size(); ++i) EXPECT_GE(shown[i], shown[i - 1]);
    EXPECT_EQ(total().text, "100");
}

TEST_F(ScoreTextsTest, TheLandingLabelShowsTheTextRisesAndDropsAwayAfterTwoSeconds) {
    course.presenter->UpdateTextBox("50 * 4");
    EXPECT_EQ(landing().text, "50 * 4");
    // Before the two seconds are up the label must be resting at the top; the next check, at 3.5
    // s, comes after the drop.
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
    // Just before the first drop is due. The check comes 3.4 s after the first landing, when an
    // uncancelled drop would have moved the label.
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

TEST_F(ScoreTextsTest, TheTotalCountsExactlyUpToTheThirtyTwoBitLimit) {
    struct Case {
        int from, to;
    };
    // Past 2^24 a float cannot hold every whole number: a count kept in floats
    // ends off by up to 64 and can no longer be read back as a 32-bit number.
    for (Case c : {Case{0, 2147483647}, Case{2147483000, 2147483647}, Case{16777216, 16777217},
                   Case{2147483647, 2147483646}}) {
        // Sets the starting number directly. The cases include 16777217, the first whole number a
        // 32-bit float cannot hold, and a count downward by one.
        course.presenter->ShowTotal(c.from);
        course.presenter->UpdateAllPointsTextBox(c.to);
        // One frame more than the 60 of the count, so the final value has been written.
        ctx.Frames(61);
        EXPECT_EQ(total().text, std::to_string(c.to)) << c.from << " -> " << c.to;
        EXPECT_TRUE(ctx.Errors().empty()) << ctx.Errors().front();
    }
}

TEST_F(ScoreTextsTest, ATotalLabelThatDoesNotReadAsANumberCountsFromZero) {
    // An empty label, letters, more digits than 64 bits can hold, and digits followed by a letter.
    for (const char* authored : {"", "abc", "99999999999999999999", "12x"}) {
        support::GameTestContext local;
        Course c;
        local.Build([&](platform::Scene& s) { c.Add(s, {}); });
        // Set before the first frame, so the presenter starts with this text in place. The shared
        // fixture has already run its first frame, hence the local course.
        c.presenter->allScoresTextBox->text = authored;
        local.Frames(1);
        c.presenter->UpdateAllPointsTextBox(100);
        local.Frames(30);
        const std::string midway = c.presenter->allScoresTextBox->text;
        EXPECT_LT(std::stoll(midway), 100) << authored;
        EXPECT_GE(std::stoll(midway), 0) << authored;
        local.Frames(31);
        EXPECT_EQ(c.presenter->allScoresTextBox->text, "100") << authored;
        // A second count starts from the number the label shows, not its text.
        c.presenter->UpdateAllPointsTextBox(150);
        local.Frames(61);
        EXPECT_EQ(c.presenter->allScoresTextBox->text, "150");
        EXPECT_TRUE(local.Errors().empty()) << local.Errors().front();
    }
}

}  // namespace
}  // namespace score_texts_test
