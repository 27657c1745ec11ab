#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/E2eGame.h"
#include "game/shop/LockMark.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"

namespace shop_marks_test {
namespace {

using e2e::Game;
using e2e::SaveDir;

/// What the shops' buttons under `root` show, by name: the padlock, the tick.
struct Marks {
    std::vector<std::string> locked, chosen;
};

Marks MarksUnder(Game& game, const std::string& root) {
    Marks marks;
    for (game::LockMark* mark : game.scene().FindObjectsOfType<game::LockMark>(true)) {
        const platform::SceneObject& owner = mark->object();
        if (owner.parent() != game.scene().Find(root)) continue;
        // Every state the tint shows has its own mark, in step with the button.
        EXPECT_EQ(mark->mark->activeSelf(), !mark->button->interactable) << owner.name();
        if (mark->chosenMark) {
            EXPECT_EQ(mark->chosenMark->activeSelf(), mark->button->selected) << owner.name();
        }
        if (mark->mark->activeSelf()) marks.locked.push_back(owner.name());
        if (mark->chosenMark && mark->chosenMark->activeSelf())
            marks.chosen.push_back(owner.name());
    }
    return marks;
}

TEST(ShopMarks, TheBallAndStickInUseShowATickAndTheLockedOnesAPadlock) {
    struct Step {
        const char* tap;  // a button the report lists, then a few frames
        const char* root;
        std::vector<std::string> chosen;
        size_t locked;
    };
    const Step steps[] = {
        {"/Canvas/StartMenu/BallShopButton", "/Canvas/BallShop", {"SkinGolf"}, 9},
        {"/Canvas/BallShop/Close", "/Canvas/BallShop", {"SkinGolf"}, 9},
        {"/Canvas/StartMenu/StickShopButton", "/Canvas/StickShop", {"SelectSimple"}, 2},
        {"/Canvas/StickShop/BuyMedium", "/Canvas/StickShop", {"SelectMedium"}, 2},
        {"/Canvas/StickShop/SelectSimple", "/Canvas/StickShop", {"SelectSimple"}, 2},
    };
    SaveDir dir("shop-marks");
    dir.SaveMoney(5000);
    Game game(dir, {});
    game.FramesWithoutBot(2);
    for (const Step& step : steps) {
        SCOPED_TRACE(step.tap);
        ASSERT_TRUE(game.TapReported(step.tap));
        game.FramesWithoutBot(170);
        const Marks marks = MarksUnder(game, step.root);
        EXPECT_EQ(marks.chosen, step.chosen);
        // The locked skins; in the stick shop the use buttons of the sticks not bought
        // yet under a padlock, and a bought stick's buy button under "OWNED".
        EXPECT_EQ(marks.locked.size(), step.locked);
    }
}

}  // namespace
}  // namespace shop_marks_test
