#include <gtest/gtest.h>

#include "platform/core/Ref.h"
#include "platform/runtime/Engine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Tweens.h"
#include "platform/sequence/Sequence.h"
#include "platform/sequence/SequenceRunner.h"
#include "support/GameTestContext.h"

namespace game_clock_test {
namespace {

class Waiter : public platform::Component {
public:
    SKYPUTT_COMPONENT(Waiter)
    int doneAt = -1;
    platform::Sequence WaitFor(double seconds, const int* frame) {
        co_await platform::WaitSeconds(seconds);
        doneAt = *frame;
    }
};

// Frame times add up in float steps that fall a little short or run a little over; a
// timed destroy, a wait and a tween of the same length must still end on the same frame,
// the one where the clock reaches it.
TEST(GameClock, ADestroyAWaitAndATweenOfOneLengthEndOnTheSameFrame) {
    struct Case {
        float step;
        double seconds;
        int frame;  // where the clock reaches `seconds`
    };
    const Case cases[] = {
        {1.0f / 60.0f, 1.0, 60},  // float 1/60 runs over
        {0.02f, 1.0, 50},         // float 0.02 falls short
        {0.1f, 0.3, 3},
        {0.02f, 0.5, 25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.step) + " s steps, " + std::to_string(c.seconds) + " s");
        support::GameTestContext ctx;
        Waiter* waiter = nullptr;
        platform::SceneObject* doomed = nullptr;
        ctx.Build([&](platform::Scene& s) {
            waiter = s.CreateObject("W")->AddComponent<Waiter>();
            doomed = s.CreateObject("Doomed");
        });
        ctx.Frames(1);
        int frame = 0, tweenAt = -1, destroyedAt = -1;
        platform::Ref<platform::SceneObject> ref(doomed);
        ctx.scene().Destroy(doomed, static_cast<float>(c.seconds));
        waiter->StartSequence(waiter->WaitFor(c.seconds, &frame));
        ctx.scene()
            .tweens()
            .Run(
                &waiter->object(), static_cast<float>(c.seconds), [] {}, [](float) {})
            .OnComplete([&] { tweenAt = frame; });
        for (frame = 1; frame <= c.frame + 2; ++frame) {
            ctx.engine().Frame(c.step);
            if (!ref && destroyedAt < 0) destroyedAt = frame;
        }
        EXPECT_EQ(waiter->doneAt, c.frame);
        EXPECT_EQ(tweenAt, c.frame);
        EXPECT_EQ(destroyedAt, c.frame);
    }
}

}  // namespace
}  // namespace game_clock_test
