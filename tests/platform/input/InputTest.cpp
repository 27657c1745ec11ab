#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/input/Input.h"

namespace input_test {
namespace {

using platform::Input;
using platform::PointerEvent;
using platform::TouchPhase;

/// One letter per event of a frame: D down, M move, U up, C cancel. Each event
/// moves the pointer 10 pixels to the right, so moves are real moves.
void Queue(Input& input, const std::string& events, float& x) {
    for (char c : events) {
        x += 10.0f;
        switch (c) {
            case 'D':
                input.Push({PointerEvent::Type::Down, {x, 50.0f}});
                break;
            case 'M':
                input.Push({PointerEvent::Type::Move, {x, 50.0f}});
                break;
            case 'U':
                input.Push({PointerEvent::Type::Up, {x, 50.0f}});
                break;
            case 'C':
                input.Push({PointerEvent::Type::Cancel, {0.0f, 0.0f}});
                break;
        }
    }
}

/// What the game's touch readers see in a frame: B, M, S, E, C or - for no touch.
char Seen(const Input& input) {
    if (input.touchCount() == 0) return '-';
    switch (input.GetTouch(0).phase) {
        case TouchPhase::Began:
            return 'B';
        case TouchPhase::Moved:
            return 'M';
        case TouchPhase::Stationary:
            return 'S';
        case TouchPhase::Ended:
            return 'E';
        case TouchPhase::Canceled:
            return 'C';
    }
    return '?';
}

/// Queues each frame's events, takes the frame, and spells what was seen.
std::string Play(Input& input, const std::vector<std::string>& frames) {
    std::string seen;
    float x = 0.0f;
    for (const auto& events : frames) {
        Queue(input, events, x);
        input.BeginFrame();
        seen += Seen(input);
    }
    return seen;
}

/// A UI that takes touches beginning left of x = 100 and writes down what it hears.
class FakeCapture : public platform::PointerCapture {
public:
    std::string heard;
    bool PointerDown(glm::vec2 screen) override {
        heard += screen.x < 100.0f ? "D" : "d";
        return screen.x < 100.0f;
    }
    void PointerMove(glm::vec2) override { heard += "M"; }
    void PointerUp(glm::vec2) override { heard += "U"; }
    void PointerCancel() override { heard += "C"; }
};

TEST(InputPhases, EveryTouchGetsItsFirstAndLastFrame) {
    struct Case {
        const char* name;
        std::vector<std::string> frames;
        const char* seen;
    };
    const Case cases[] = {
        {"down and up in one frame", {"DU", "", ""}, "BE-"},
        {"held without events is stationary", {"D", "", "", "U", ""}, "BSSE-"},
        {"moved, then still", {"D", "M", "", "MM", "U"}, "BMSME"},
        {"moves in the first frame keep it began", {"DMM", "U"}, "BE"},
        {"cancel gives canceled and no ended", {"D", "C", "", "U", ""}, "BC---"},
        {"cancel in the first frame waits a frame", {"DC", "", ""}, "BC-"},
        {"an up without a down is dropped", {"U", "D", "U"}, "-BE"},
        {"a second down while held is dropped", {"D", "D", "U"}, "BSE"},
        {"a new touch right after an end", {"D", "UD", "", "U"}, "BEBE"},
        {"a whole tap and another in one frame", {"DUDU", "", "", ""}, "BEBE"},
    };
    for (const auto& c : cases) {
        Input input;
        EXPECT_EQ(Play(input, c.frames), c.seen) << c.name;
        EXPECT_EQ(input.pointerHeld(), std::string(c.seen).back() == 'S') << c.name;
    }
}

TEST(InputPhases, TouchPositionFollowsTheLastEventOfTheFrame) {
    Input input;
    input.Push({PointerEvent::Type::Down, {10.0f, 20.0f}});
    input.Push({PointerEvent::Type::Move, {30.0f, 40.0f}});
    input.BeginFrame();
    EXPECT_EQ(input.GetTouch(0).position, glm::vec2(30.0f, 40.0f));
    EXPECT_EQ(input.mousePosition(), glm::vec2(30.0f, 40.0f));

    // The system's cancel carries no position: the touch stays where it was.
    input.Push({PointerEvent::Type::Cancel, {0.0f, 0.0f}});
    input.BeginFrame();
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Canceled);
    EXPECT_EQ(input.GetTouch(0).position, glm::vec2(30.0f, 40.0f));
}

TEST(InputPhases, MouseButtonMirrorsTheTouch) {
    Input input;
    float x = 0.0f;
    struct Frame {
        const char* events;
        bool down, held, up;
    };
    const Frame frames[] = {
        {"D", true, true, false},  {"M", false, true, false}, {"", false, true, false},
        {"U", false, false, true}, {"", false, false, false}, {"DC", true, true, false},
        {"", false, false, true},
    };
    int i = 0;
    for (const auto& f : frames) {
        Queue(input, f.events, x);
        input.BeginFrame();
        EXPECT_EQ(input.GetMouseButtonDown(0), f.down) << "frame " << i;
        EXPECT_EQ(input.GetMouseButton(0), f.held) << "frame " << i;
        EXPECT_EQ(input.GetMouseButtonUp(0), f.up) << "frame " << i;
        EXPECT_FALSE(input.GetMouseButton(1));
        ++i;
    }
}

TEST(InputCapture, TouchTakenByTheUiNeverReachesTheGame) {
    Input input;
    FakeCapture ui;
    input.SetCapture(&ui);
    EXPECT_EQ(input.capture(), &ui);

    // Begins at x = 10: the UI's.
    std::string seen = Play(input, {"DM", "U", ""});
    EXPECT_EQ(seen, "---");
    EXPECT_EQ(ui.heard, "DMU");

    // A tap within one frame still holds the button down for a frame, so its
    // pressed look shows; the up comes in the next frame.
    ui.heard.clear();
    input.Push({PointerEvent::Type::Down, {10.0f, 50.0f}});
    input.Push({PointerEvent::Type::Up, {10.0f, 50.0f}});
    input.BeginFrame();
    EXPECT_EQ(ui.heard, "D");
    EXPECT_TRUE(input.pointerHeld());
    input.BeginFrame();
    EXPECT_EQ(ui.heard, "DU");
    EXPECT_FALSE(input.GetMouseButton(0));
    EXPECT_FALSE(input.pointerHeld());
}

TEST(InputCapture, TouchTheUiDeclinesGoesToTheGame) {
    Input input;
    FakeCapture ui;
    input.SetCapture(&ui);
    input.Push({PointerEvent::Type::Down, {500.0f, 50.0f}});
    input.Push({PointerEvent::Type::Move, {20.0f, 50.0f}});  // sliding onto the UI changes nothing
    input.Push({PointerEvent::Type::Up, {20.0f, 50.0f}});
    input.BeginFrame();
    EXPECT_EQ(Seen(input), 'B');
    input.BeginFrame();
    EXPECT_EQ(Seen(input), 'E');
    EXPECT_EQ(ui.heard, "d");  // asked once, never told of the rest
}

TEST(InputCapture, CancelOfAUiTouchIsTheUis) {
    Input input;
    FakeCapture ui;
    input.SetCapture(&ui);
    EXPECT_EQ(Play(input, {"D", "C", ""}), "---");
    EXPECT_EQ(ui.heard, "DC");
}

TEST(InputCapture, SceneResetDropsTheHeldTouch) {
    Input input;
    FakeCapture ui;
    input.SetCapture(&ui);
    input.Push({PointerEvent::Type::Down, {500.0f, 50.0f}});
    input.BeginFrame();
    input.ResetForScene();
    EXPECT_EQ(input.capture(), nullptr);
    EXPECT_EQ(input.touchCount(), 0);

    // The old touch's end means nothing in the fresh scene; a new touch works.
    input.Push({PointerEvent::Type::Up, {500.0f, 50.0f}});
    input.BeginFrame();
    EXPECT_EQ(Seen(input), '-');
    input.Push({PointerEvent::Type::Down, {500.0f, 50.0f}});
    input.BeginFrame();
    EXPECT_EQ(Seen(input), 'B');
}

}  // namespace
}  // namespace input_test
