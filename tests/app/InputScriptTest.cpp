#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/InputScript.h"
#include "platform/input/Input.h"

namespace input_script_test {
namespace {

using app::InputScript;
using Type = platform::PointerEvent::Type;

TEST(InputScript, ReadsTimedTouchesSkippingCommentsAndBlankLines) {
    InputScript script = InputScript::Parse(
        "# a drag from the middle\n"
        "\n"
        "0.5 down 540 960\n"
        "0.6 move 540 700   # pull back\n"
        "0.6 up 540 700\n"
        "  2 down 10.5 20\n"
        "2.1 cancel 0 0\n",
        "drag.txt");
    const auto& events = script.events();
    ASSERT_EQ(events.size(), 5u);
    EXPECT_DOUBLE_EQ(events[0].time, 0.5);
    EXPECT_EQ(events[0].pointer.type, Type::Down);
    EXPECT_EQ(events[0].pointer.position, glm::vec2(540, 960));
    EXPECT_EQ(events[1].pointer.type, Type::Move);
    EXPECT_EQ(events[2].pointer.type, Type::Up);
    EXPECT_EQ(events[3].pointer.position, glm::vec2(10.5f, 20));
    // Line numbers count comments and blank lines too: this is the fourth event but the sixth line
    // of the text.
    EXPECT_EQ(events[3].line, 6);
    EXPECT_EQ(events[4].pointer.type, Type::Cancel);
}

TEST(InputScript, BadLinesNameTheFileAndLine) {
    struct Case {
        std::string text;
        std::string says;
    };
    const Case cases[] = {
        {"soon down 1 2\n", "s.txt:1: expected a time"},
        {"-1 down 1 2\n", "s.txt:1: expected a time"},
        {"1 press 1 2\n", "s.txt:1: expected down, move, up, cancel, key or pad"},
        {"1\n", "s.txt:1: expected down, move, up, cancel, key or pad"},
        {"1 key\n", "s.txt:1: expected \"key\", down or up, and the key's name"},
        {"1 key press Space\n", "s.txt:1: expected \"key\", down or up"},
        {"1 key down\n", "s.txt:1: expected \"key\", down or up, and the key's name"},
        {"1 key down Space now\n", "s.txt:1: unexpected \"now\" after the key's name"},
        {"1 key down Space\n0.5 key up Space\n", "s.txt:2: the time goes backwards"},
        {"1 pad\n", "s.txt:1: expected \"pad\" and the pad's number"},
        {"1 pad -1 added\n", "s.txt:1: expected \"pad\" and the pad's number"},
        {"1 pad x added\n", "s.txt:1: expected \"pad\" and the pad's number"},
        {"1 pad 0\n", "s.txt:1: expected button, axis, added or removed"},
        {"1 pad 0 wobble\n",
         "s.txt:1: expected button, axis, added or removed after the pad's "
         "number, got \"wobble\""},
        {"1 pad 0 button A\n", "s.txt:1: expected \"button\", down or up"},
        {"1 pad 0 button down\n", "s.txt:1: expected \"button\", down or up, and the button's"},
        {"1 pad 0 axis leftx\n", "s.txt:1: expected \"axis\", its name and a value"},
        {"1 pad 0 axis leftx 1.5\n", "s.txt:1: expected \"axis\", its name and a value"},
        {"1 pad 0 axis leftx nan\n", "s.txt:1: expected \"axis\", its name and a value"},
        {"1 pad 0 axis leftx 0.5x\n", "s.txt:1: expected \"axis\", its name and a value"},
        {"1 pad 0 removed now\n", "s.txt:1: unexpected \"now\" at the end of the pad line"},
        {"1 down 1\n", "s.txt:1: expected the x and y"},
        {"1 down 1 2 3\n", "s.txt:1: unexpected \"3\""},
        {"# start\n1 down 1 2\n0.5 up 1 2\n", "s.txt:3: the time goes backwards"},
        {"1 move 1 2\n", "s.txt:1: a move without a down"},
        {"1 down 1 2\n2 up 1 2\n3 up 1 2\n", "s.txt:3: an up without a down"},
        {"1 cancel 0 0\n", "s.txt:1: a cancel without a down"},
        {"1 down 1 2\n2 down 1 2\n", "s.txt:2: a down while the touch is already down"},
        {"1 down 1 2\nseed 4\n", "s.txt:2: the seed line comes once, before every event"},
        {"seed 4\nseed 4\n", "s.txt:2: the seed line comes once"},
        {"seed\n", "s.txt:1: expected \"seed\" and a whole number"},
        {"seed -3\n", "s.txt:1: expected \"seed\" and a whole number"},
        {"seed 3x\n", "s.txt:1: expected \"seed\" and a whole number"},
        {"seed 3 4\n", "s.txt:1: expected \"seed\" and a whole number"},
        {"seed 18446744073709551616\n", "s.txt:1: expected \"seed\" and a whole number"},
        {"1 down 1 2\nads off\n", "s.txt:2: the ads line comes once, before every event"},
        {"ads off\nads off\n", "s.txt:2: the ads line comes once"},
        {"ads\n", "s.txt:1: expected \"ads\" and the advert settings"},
        {"ads off fill=1\n", "s.txt:1: expected \"ads\" and the advert settings"},
        {"ads fill=3\n", "s.txt:1: ads: expected fill from 0 to 1, got \"fill=3\""},
    };
    for (const Case& c : cases) {
        try {
            InputScript::Parse(c.text, "s.txt");
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const app::ScriptError& e) {
            EXPECT_EQ(std::string(e.what()).rfind(c.says, 0), 0u) << e.what();
        }
    }
}

TEST(InputScript, ARecordedScriptMayCarryTheAdvertNetworkItWasPlayedWith) {
    InputScript with = InputScript::Parse("seed 3\nads fill=0.5,repeat=1\n0.5 down 1 2\n", "s.txt");
    ASSERT_TRUE(with.ads());
    EXPECT_DOUBLE_EQ(with.ads()->fill, 0.5);
    EXPECT_DOUBLE_EQ(with.ads()->repeat, 1.0);
    EXPECT_EQ(with.seed(), 3u);
    // Without an ads line the settings are absent, not filled with defaults, so a caller can tell
    // the two apart.
    EXPECT_FALSE(InputScript::Parse("seed 3\n0.5 down 1 2\n", "s.txt").ads());
}

TEST(InputScript, PushesEachEventOnceWhenItsTimeIsReached) {
    InputScript script = InputScript::Parse("0.1 down 1 1\n0.1 move 2 2\n0.5 up 2 2\n", "s.txt");
    platform::Input input;
    // The argument is the time since the start, not the step since the last call. An event is due
    // once that time is equal to or past its own, so both events at 0.1 go at 0.1.
    script.PushDue(0.05, input);
    EXPECT_EQ(input.queued(), 0u);
    script.PushDue(0.1, input);
    EXPECT_EQ(input.queued(), 2u) << "both events of 0.1 s";
    script.PushDue(0.2, input);
    // Nothing takes events out of the queue in this test, so an unchanged count means that none
    // was pushed a second time.
    EXPECT_EQ(input.queued(), 2u);
    script.PushDue(1.0, input);
    EXPECT_EQ(input.queued(), 3u);
    EXPECT_TRUE(script.finished());
}

TEST(InputScript, KeyAndPadLinesReadAsTheGameNamesThem) {
    using Kind = platform::ControlEvent::Kind;
    struct Case {
        std::string line;
        Kind kind;
        std::string name;
        int pad;
        bool down;
        float value;
    };
    const Case cases[] = {
        {"0.5 key down Space", Kind::Key, "Space", 0, true, 0.0f},
        {"0.5 key up Left   # let go", Kind::Key, "Left", 0, false, 0.0f},
        {"0.5 key down F13", Kind::Key, "F13", 0, true, 0.0f},  // unknown: the game ignores it
        {"1 pad 2 button down A", Kind::PadButton, "A", 2, true, 0.0f},
        {"1 pad 0 button up DpadLeft", Kind::PadButton, "DpadLeft", 0, false, 0.0f},
        {"1 pad 1 axis lefty -0.75", Kind::Axis, "lefty", 1, false, -0.75f},
        {"1 pad 0 axis leftx 1", Kind::Axis, "leftx", 0, false, 1.0f},
        {"2 pad 3 added", Kind::PadAdded, "", 3, false, 0.0f},
        {"2 pad 3 removed", Kind::PadRemoved, "", 3, false, 0.0f},
    };
    for (const Case& c : cases) {
        InputScript script = InputScript::Parse(c.line + "\n", "s.txt");
        ASSERT_EQ(script.events().size(), 1u) << c.line;
        const auto& control = script.events()[0].control;
        ASSERT_TRUE(control) << c.line;
        EXPECT_EQ(control->kind, c.kind) << c.line;
        EXPECT_EQ(control->name, c.name) << c.line;
        EXPECT_EQ(control->pad, c.pad) << c.line;
        EXPECT_EQ(control->down, c.down) << c.line;
        EXPECT_FLOAT_EQ(control->value, c.value) << c.line;
    }
}

TEST(InputScript, KeyLinesGoToTheControlsAndLeaveTheTouchChecksAlone) {
    // A key between a touch's down and up neither ends the touch nor needs one.
    InputScript script = InputScript::Parse(
        "0.1 down 1 1\n0.2 key down Left\n0.3 up 1 1\n0.4 key up Left\n", "s.txt");
    platform::Input input;
    script.PushDue(0.2, input);
    EXPECT_EQ(input.queued(), 1u) << "only the touch is a pointer event";
    input.BeginFrame();
    EXPECT_TRUE(input.controls().Held(platform::GameAction::AimLeft));
    script.PushDue(1.0, input);
    input.BeginFrame();
    input.BeginFrame();
    EXPECT_FALSE(input.controls().Held(platform::GameAction::AimLeft));
    EXPECT_TRUE(script.finished());
}

TEST(InputScript, ARecordedScriptCarriesItsSeedOnTheFirstLine) {
    struct Case {
        std::string text;
        std::optional<uint64_t> seed;
        size_t events;
    };
    // The first seed is 2^64 - 1, the largest that fits. Seed 0 must stay distinct from no seed at
    // all, comments and blank lines may come before the seed line, and a script with a seed but no
    // events is valid.
    const Case cases[] = {
        {"seed 18446744073709551615\n0.5 down 1 2\n", 18446744073709551615ull, 1},
        {"# recorded\n\nseed 0   # the run's seed\n0.5 down 1 2\n0.6 up 1 2\n", 0ull, 2},
        {"0.5 down 1 2\n", std::nullopt, 1},
        {"seed 7\n", 7ull, 0},
    };
    for (const Case& c : cases) {
        InputScript script = InputScript::Parse(c.text, "s.txt");
        EXPECT_EQ(script.seed(), c.seed) << c.text;
        EXPECT_EQ(script.events().size(), c.events) << c.text;
    }
}

}  // namespace
}  // namespace input_script_test
