#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/common/SettingsKeys.h"
#include "game/panels_audio/CoinsPresenter.h"
#include "game/scoring/MoneyKeeper.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Text.h"
#include "support/GameTestContext.h"
#include "support/SceneFixture.h"

namespace coins_presenter_test {
namespace {

/// A balance and a label that shows it, with the label's text as authored.
void LoadCoins(support::GameTestContext& ctx, int32_t money, const std::string& authored) {
    ctx.store().SetInt(game::keys::kMoney, money);
    support::LoadSceneJson(ctx, R"({"objects": [
        {"name": "Money", "components": [{"type": "MoneyKeeper"}]},
        {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
          {"name": "Coins", "components": [{"type": "RectTransform"}, {"type": "Text", "text": ")" +
                                    authored +
                                    R"("}, {"type": "CoinsPresenter", "text": "."}]}]}]})");
}

std::string Shown(support::GameTestContext& ctx) {
    return ctx.scene().Find("/Canvas/Coins")->GetComponent<platform::Text>()->text;
}

TEST(CoinsPresenter, CountsFromTheLabelsNumberToTheBalanceOverOneAndAHalfSeconds) {
    struct Case {
        const char* authored;
        double from;  // what the count starts from
    };
    const std::vector<Case> cases = {
        {"", 0}, {"abc", 0}, {"12x", 0}, {"200", 200}, {"9999999999", 0}};
    for (const Case& c : cases) {
        support::GameTestContext ctx;
        LoadCoins(ctx, 1234, c.authored);
        ctx.Frames(1);
        // Ease-in-cubic: halfway through the time an eighth of the way there.
        ctx.Simulate(0.75 - support::GameTestContext::kFrame);
        const double expected = c.from + (1234.0 - c.from) * 0.125;
        EXPECT_NEAR(std::stod(Shown(ctx)), expected, 12.0) << c.authored;
        ctx.Simulate(0.8);
        EXPECT_EQ(Shown(ctx), "1234") << c.authored;  // no group separators
    }
}

TEST(CoinsPresenter, AChangeDuringACountCountsOnFromTheNumberShown) {
    support::GameTestContext ctx;
    LoadCoins(ctx, 8000, "0");
    ctx.Frames(1);
    ctx.Simulate(1.0);
    const int shown = std::stoi(Shown(ctx));
    ASSERT_GT(shown, 0);
    ASSERT_LT(shown, 8000);
    ASSERT_TRUE(ctx.Find<game::MoneyKeeper>()->DecreaseMoney(5000));
    ctx.Frames(1);
    // The new count starts near the number that was shown, not from 0 or 8000.
    EXPECT_NEAR(std::stoi(Shown(ctx)), shown, 300);
    ctx.Simulate(1.6);
    EXPECT_EQ(Shown(ctx), "3000");
}

}  // namespace
}  // namespace coins_presenter_test
