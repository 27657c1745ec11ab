#include <gtest/gtest.h>

#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "game/common/SettingsKeys.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "support/GameTestContext.h"
#include "support/SceneFixture.h"

namespace spin_test {
namespace {

constexpr const char* kScene = R"({"objects": [
  {"name": "Stick", "components": [{"type": "Spin", "degreesPerSecond": 80}]}
]})";

TEST(Spin, CalmMotionTurnsTheStickOnShowAtAQuarterOfItsRate) {
    struct Case {
        int reduceMotion;
        float degreesAfterASecond;
    };
    for (const Case c : {Case{0, 80.0f}, Case{1, 20.0f}}) {
        SCOPED_TRACE(c.reduceMotion);
        support::GameTestContext ctx;
        ctx.store().SetInt(game::keys::kReduceMotion, c.reduceMotion);
        support::LoadSceneJson(ctx, kScene);
        ctx.Simulate(1.0);
        const glm::quat turn = ctx.scene().Find("/Stick")->localRotation;
        EXPECT_NEAR(glm::degrees(glm::angle(turn)), c.degreesAfterASecond, 2.0f);
    }
}

}  // namespace
}  // namespace spin_test
