#include <gtest/gtest.h>

#include <vector>

#include "platform/render/LineRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/Scene.h"
#include "support/GameTestContext.h"

namespace render_test {
namespace {

using platform::LineRenderer;
using platform::ParticleSystem;

TEST(RenderLine, DrawsOnlyTheCountedPointsThatExist) {
    support::GameTestContext ctx;
    LineRenderer* line = nullptr;
    ctx.Build([&](platform::Scene& s) {
        line = s.CreateObject("Preview")->AddComponent<LineRenderer>();
    });
    line->SetPositions({{0, 0, 0}, {1, 1, 1}, {2, 2, 2}});

    struct Case {
        int count;
        int countRead;
        size_t drawn;
    };
    const Case cases[] = {{0, 0, 0}, {2, 2, 2}, {3, 3, 3}, {7, 7, 3}, {-4, 0, 0}};
    for (const auto& c : cases) {
        line->SetPositionCount(c.count);
        EXPECT_EQ(line->positionCount(), c.countRead) << c.count;
        std::vector<glm::vec3> drawn = line->DrawnPoints();
        ASSERT_EQ(drawn.size(), c.drawn) << c.count;
        for (size_t i = 0; i < drawn.size(); ++i) EXPECT_EQ(drawn[i], line->points()[i]);
    }
}

TEST(RenderParticles, PlayRemembersWhenAndWhere) {
    support::GameTestContext ctx;
    platform::SceneObject* ball = nullptr;
    ParticleSystem* burst = nullptr;
    ctx.Build([&](platform::Scene& s) {
        ball = s.CreateObject("Ball");
        auto* puff = s.CreateObject("Puff", ball);
        puff->localPosition = {0, -0.5f, 0};
        burst = puff->AddComponent<ParticleSystem>();
    });
    EXPECT_EQ(burst->playCount(), 0);
    EXPECT_LT(burst->lastPlayTime(), 0.0);

    ball->localPosition = {3, 4, 5};
    ctx.Frames(6);
    burst->Play();
    burst->Play();
    EXPECT_EQ(burst->playCount(), 2);
    EXPECT_DOUBLE_EQ(burst->lastPlayTime(), ctx.engine().time().time);
    EXPECT_EQ(burst->lastPlayPosition(), glm::vec3(3, 3.5f, 5));  // the child's world place
}

}  // namespace
}  // namespace render_test
