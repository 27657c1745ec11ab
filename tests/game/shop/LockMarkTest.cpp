#include <gtest/gtest.h>

#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "support/GameTestContext.h"
#include "support/SceneFixture.h"

namespace lock_mark_test {
namespace {

constexpr const char* kScene = R"({"objects": [
  {"name": "Buy", "components": [{"type": "Button"},
     {"type": "LockMark", "button": ".", "mark": "Lock", "openMark": "Label", "chosenMark": "Tick"}],
   "children": [{"name": "Lock", "active": false}, {"name": "Label"}, {"name": "Tick", "active": false}]}
]})";

TEST(LockMark, EachStateOfTheButtonShowsItsOwnMark) {
    struct Case {
        bool interactable, selected;
        bool lock, label, tick;
    };
    const Case cases[] = {
        {true, false, false, true, false}, {false, false, true, false, false},
        {true, true, false, true, true},   {false, true, true, false, true},
        {true, false, false, true, false},  // and back
    };
    support::GameTestContext ctx;
    support::LoadSceneJson(ctx, kScene);
    ctx.Frames(1);
    auto* button = ctx.Find<platform::Button>();
    auto shown = [&](const char* name) {
        return ctx.scene().Find(std::string("/Buy/") + name)->activeSelf();
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "interactable " << c.interactable << ", selected " << c.selected);
        button->interactable = c.interactable;
        button->selected = c.selected;
        ctx.Frames(1);
        EXPECT_EQ(shown("Lock"), c.lock);
        EXPECT_EQ(shown("Label"), c.label);
        EXPECT_EQ(shown("Tick"), c.tick);
    }
}

}  // namespace
}  // namespace lock_mark_test
