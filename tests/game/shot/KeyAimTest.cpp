#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/shot/KeyAim.h"
#include "game/shot/ShotFixture.h"
#include "platform/input/Input.h"
#include "platform/scene/SceneObject.h"

namespace key_aim_test {
namespace {

using game::KeyAim;
using platform::ControlEvent;
using Type = platform::PointerEvent::Type;

/// The shot scene with the key aim beside its control, and every event the
/// engine's input hears, as a recording would.
struct KeyAimTest : ::testing::Test, shotfixture::ShotWorld {
    KeyAim* aim = nullptr;
    std::vector<platform::PointerEvent> heard;

    void SetUp() override {
        Load({.gravity = {0, 0, 0}});
        aim = control->object().AddComponent<KeyAim>();
        aim->_ball = ball;
        ctx.engine().input().SetListener(
            [this](const platform::PointerEvent& e) { heard.push_back(e); });
    }
    void TearDown() override { ctx.engine().input().SetListener({}); }
    void Key(const std::string& name, bool down) {
        ctx.engine().input().controls().Push({ControlEvent::Kind::Key, name, 0, down, 0.0f});
    }
    std::string Types() const {
        std::string out;
        for (const auto& e : heard) out += "DMUC"[static_cast<int>(e.type)];
        return out;
    }
};

TEST_F(KeyAimTest, KeysLineUpAShotAsAFingersDragAndSpaceLetsItGo) {
    Key("Right", true);
    ctx.Frames(30);  // half a second: a quarter of a radian
    Key("Right", false);
    Key("Up", true);
    ctx.Frames(30);  // a quarter more pull
    Key("Up", false);
    ctx.Frames(1);
    EXPECT_NEAR(aim->angle(), 0.25f, 0.01f);
    EXPECT_NEAR(aim->pull(), 0.75f, 0.01f);
    EXPECT_TRUE(aim->fingerDown());
    EXPECT_FALSE(line->DrawnPoints().empty()) << "the preview follows the keys";
    Key("Space", true);
    Key("Space", false);
    ASSERT_TRUE(ctx.RunUntil([this] { return Flying(); }, 1.0));
    ctx.Frames(1);
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard.front().type, Type::Down);
    EXPECT_EQ(heard.front().position, glm::vec2(540.0f, KeyAim::kAnchorHeight * 1920.0f));
    EXPECT_EQ(heard.back().type, Type::Up);
    EXPECT_EQ(Types().find_first_not_of('M', 1), Types().size() - 1) << Types();
    // Aimed right and pulled: the ball goes right and forward, up as much as forward.
    const glm::vec3 v = body->velocity();
    EXPECT_GT(v.x, 0.0f);
    EXPECT_GT(v.z, 0.0f);
    EXPECT_NEAR(v.x / v.z, std::tan(0.25f), 0.02f);
    EXPECT_NEAR(v.y, v.z, 1e-4f);
}

TEST_F(KeyAimTest, FingerAtDragsAwayFromWhereTheBallShouldGo) {
    struct Case {
        const char* name;
        float angle, pull;
        glm::vec2 at;
    };
    const Case cases[] = {
        {"straight, full pull", 0.0f, 1.0f, {500, 0}},
        {"straight, half", 0.0f, 0.5f, {500, 500}},
        {"right drags left", 1.5707964f, 1.0f, {-500, 1000}},
        {"left drags right", -1.5707964f, 0.5f, {1000, 1000}},
    };
    for (const Case& c : cases) {
        const glm::vec2 at = KeyAim::FingerAt({500, 1000}, c.angle, c.pull, 1000.0f);
        EXPECT_NEAR(at.x, c.at.x, 1e-3f) << c.name;
        EXPECT_NEAR(at.y, c.at.y, 1e-3f) << c.name;
    }
}

TEST_F(KeyAimTest, AShotLinedUpWhenTheControlGoesAwayIsCancelledNeverShot) {
    Key("Left", true);
    ctx.Frames(5);
    Key("Left", false);
    ctx.Frames(2);
    ASSERT_TRUE(aim->fingerDown());
    control->object().SetActive(false);
    ctx.Frames(3);
    EXPECT_FALSE(aim->fingerDown());
    EXPECT_EQ(heard.back().type, Type::Cancel);
    EXPECT_FALSE(Flying());
    EXPECT_FALSE(ctx.engine().input().controls().aiming()) << "the arrows move the focus again";
}

TEST_F(KeyAimTest, APlayersFingerOnTheScreenIsNeverSteeredByKeys) {
    ctx.Down(300, 900);
    ctx.Frames(1);
    heard.clear();
    Key("Right", true);
    Key("Space", true);
    ctx.Frames(5);
    EXPECT_TRUE(heard.empty()) << "the keys put no touch of their own: " << Types();
    EXPECT_FALSE(aim->fingerDown());
    Key("Right", false);
    Key("Space", false);
    ctx.Up(300, 700);
    ASSERT_TRUE(ctx.RunUntil([this] { return Flying(); }, 1.0));
    ctx.Frames(1);
    EXPECT_NEAR(body->velocity().x, 0.0f, 1e-5f) << "the finger's straight drag shoots straight";
}

TEST_F(KeyAimTest, TheStickPointsWhereTheBallGoesAndItsReachIsThePull) {
    auto& controls = ctx.engine().input().controls();
    controls.Push({ControlEvent::Kind::Axis, "leftx", 0, false, 0.6f});
    controls.Push({ControlEvent::Kind::Axis, "lefty", 0, false, -0.6f});
    ctx.Frames(2);
    // Past the dead zone (0.2) a push of 0.85 reads as about 0.81; up-right is 45 degrees, beyond
    // the widest aim.
    EXPECT_NEAR(aim->angle(), KeyAim::kMaxAngle, 1e-4f);
    EXPECT_NEAR(aim->pull(), (std::sqrt(0.72f) - 0.2f) / 0.8f, 1e-3f);
    EXPECT_TRUE(aim->fingerDown());
}

}  // namespace
}  // namespace key_aim_test
