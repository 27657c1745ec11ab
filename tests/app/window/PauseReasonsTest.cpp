#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/window/PauseReasons.h"

namespace pause_reasons_test {
namespace {

using app::PauseReasons;
using app::WindowEvent;
using Kind = platform::ControlEvent::Kind;

WindowEvent Plain(WindowEvent::Type type) {
    WindowEvent event;
    event.type = type;
    return event;
}

WindowEvent Control(Kind kind, bool down = false) {
    WindowEvent event;
    event.type = WindowEvent::Type::Control;
    event.control = {kind, kind == Kind::Key ? "Space" : "A", 0, down, 0.0f};
    return event;
}

TEST(PauseReasons, APadPulledOutPausesUntilTheNextPressWhichGoesNoFurther) {
    const WindowEvent gone = Control(Kind::PadRemoved), added = Control(Kind::PadAdded);
    const WindowEvent away = Plain(WindowEvent::Type::Background);
    const WindowEvent back = Plain(WindowEvent::Type::Foreground);
    const WindowEvent tap = Plain(WindowEvent::Type::PointerDown);
    const WindowEvent move = Plain(WindowEvent::Type::PointerMove);
    const WindowEvent key = Control(Kind::Key, true), keyUp = Control(Kind::Key, false);
    const WindowEvent button = Control(Kind::PadButton, true), stick = Control(Kind::Axis);
    struct Step {
        WindowEvent event;
        bool swallowed;
        bool paused;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
    };
    const Case cases[] = {
        {"hidden and shown", {{away, false, true}, {back, false, false}}},
        {"a pad out, a key resumes",
         {{gone, false, true}, {key, true, false}, {key, false, false}}},
        {"a pad out, a button resumes", {{gone, false, true}, {button, true, false}}},
        {"a pad out, a touch resumes", {{gone, false, true}, {tap, true, false}}},
        {"a pad out: a stick, a key let go, a move or a pad back do not resume",
         {{gone, false, true},
          {stick, false, true},
          {keyUp, false, true},
          {move, false, true},
          {added, false, true},
          {key, true, false}}},
        {"a pad out while away: shown again it waits for a press",
         {{away, false, true},
          {gone, false, true},
          {key, false, true},
          {back, false, true},
          {tap, true, false}}},
        {"two pads out take one press",
         {{gone, false, true}, {gone, false, true}, {key, true, false}}},
        {"a press while nothing pauses goes on", {{key, false, false}, {tap, false, false}}},
    };
    for (const Case& c : cases) {
        PauseReasons pause;
        int step = 0;
        for (const Step& s : c.steps) {
            EXPECT_EQ(pause.Take(s.event), s.swallowed) << c.name << ", step " << step;
            EXPECT_EQ(pause.paused(), s.paused) << c.name << ", step " << step;
            ++step;
        }
    }
}

}  // namespace
}  // namespace pause_reasons_test
