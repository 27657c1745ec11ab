#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "game/common/SettingsKeys.h"
#include "game/panels_audio/SensitivityControl.h"
#include "platform/ui/Text.h"
#include "support/GameTestContext.h"
#include "support/SceneFixture.h"

namespace sensitivity_control_test {
namespace {

namespace keys = game::keys;

constexpr const char* kScene = R"({"objects": [
  {"name": "Switch", "components": [{"type": "SensitivityControl", "stepText": "Step"}],
   "children": [{"name": "Step", "components": [{"type": "Text", "text": "?"}]}]}
]})";

TEST(SensitivityControl, EachPressStepsOnAndAfterTheQuickestComesTheGentlest) {
    struct Case {
        std::optional<int> stored;
        std::string shown;  // at load
        std::vector<int> stepsAfterPresses;
    };
    const Case cases[] = {
        {std::nullopt, "3", {3, 4, 0, 1, 2}},
        {0, "1", {1, 2, 3, 4, 0}},
        {4, "5", {0, 1}},
        {17, "3", {3}},  // a damaged value reads as the middle
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        support::GameTestContext ctx;
        if (c.stored) ctx.store().SetInt(keys::kDragSensitivity, *c.stored);
        support::LoadSceneJson(ctx, kScene);
        ctx.Frames(1);
        auto* control = ctx.Find<game::SensitivityControl>();
        EXPECT_EQ(control->stepText->text, c.shown);
        EXPECT_EQ(ctx.store().HasKey(keys::kDragSensitivity), c.stored.has_value())
            << "a load writes nothing";
        for (int step : c.stepsAfterPresses) {
            control->OnSensitivityClick();
            EXPECT_EQ(ctx.store().GetInt(keys::kDragSensitivity), step);
            EXPECT_EQ(control->stepText->text, std::to_string(step + 1));
        }
    }
}

}  // namespace
}  // namespace sensitivity_control_test
