#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/input/Controls.h"

namespace controls_test {
namespace {

using platform::ControlEvent;
using platform::Controls;
using A = platform::GameAction;
using Kind = ControlEvent::Kind;

ControlEvent Key(const std::string& name, bool down) {
    return {Kind::Key, name, 0, down, 0.0f};
}
ControlEvent Button(int pad, const std::string& name, bool down) {
    return {Kind::PadButton, name, pad, down, 0.0f};
}
ControlEvent Axis(int pad, const std::string& name, float value) {
    return {Kind::Axis, name, pad, false, value};
}
ControlEvent Pad(int pad, bool added) {
    return {added ? Kind::PadAdded : Kind::PadRemoved, {}, pad, false, 0.0f};
}

/// Frames of events, and what must hold after the last one.
struct Case {
    const char* name;
    std::vector<std::vector<ControlEvent>> frames;
    std::vector<A> held;     // held after the last frame; every other aim/shoot action is not
    std::vector<A> pressed;  // pressed in the last frame
    int pads;
    bool padRemoved;
};

TEST(Controls, KeysAndPadsHoldAndPressTheirActionsAndLetGoWhenTheirPadGoes) {
    const Case cases[] = {
        {"an arrow held aims and moves the focus",
         {{Key("Left", true)}},
         {A::AimLeft, A::FocusLeft},
         {A::AimLeft, A::FocusLeft},
         0,
         false},
        {"held on, it is no press the next frame",
         {{Key("Left", true)}, {}},
         {A::AimLeft, A::FocusLeft},
         {},
         0,
         false},
        {"a repeat of a held key is no second press",
         {{Key("Up", true)}, {Key("Up", true)}},
         {A::PullMore, A::FocusUp},
         {},
         0,
         false},
        {"down and up between two frames is still one press",
         {{Key("Space", true), Key("Space", false)}},
         {},
         {A::Shoot, A::Press},
         0,
         false},
        {"an unknown key asks nothing",
         {{Key("F13", true), Key("", true), Key("left", true)}},
         {},
         {},
         0,
         false},
        {"an up with no down is nothing", {{Key("Enter", false)}}, {}, {}, 0, false},
        {"Escape goes back", {{Key("Escape", true)}}, {A::Back}, {A::Back}, 0, false},
        {"a pad's A shoots and presses",
         {{Pad(0, true)}, {Button(0, "A", true)}},
         {A::Shoot, A::Press},
         {A::Shoot, A::Press},
         1,
         false},
        {"a pad heard before it was announced is there",
         {{Button(4, "B", true)}},
         {A::Back},
         {A::Back},
         1,
         false},
        {"an unknown button asks nothing",
         {{Pad(0, true), Button(0, "Guide", true)}},
         {},
         {},
         1,
         false},
        {"a pad pulled out lets go of its buttons",
         {{Pad(0, true), Button(0, "DpadRight", true)}, {Pad(0, false)}},
         {},
         {},
         0,
         true},
        {"a key held stays held when a pad goes",
         {{Pad(0, true), Key("Right", true), Button(0, "DpadRight", true)}, {Pad(0, false)}},
         {A::AimRight, A::FocusRight},
         {},
         0,
         true},
        {"two pads at once: one goes, the other still holds",
         {{Pad(0, true), Pad(1, true), Button(0, "A", true), Button(1, "A", true)},
          {Pad(0, false)}},
         {A::Shoot, A::Press},
         {},
         1,
         true},
        {"two pads pressing one action is one press",
         {{Pad(0, true), Pad(1, true)}, {Button(0, "A", true), Button(1, "A", true)}},
         {A::Shoot, A::Press},
         {A::Shoot, A::Press},
         2,
         false},
        {"a pad never plugged in pulled out is nothing", {{Pad(7, false)}}, {}, {}, 0, false},
        {"pulled out and in again holds nothing",
         {{Pad(0, true), Button(0, "A", true)}, {Pad(0, false), Pad(0, true)}},
         {},
         {},
         1,
         true},
        {"a button let go after its pad went is nothing",
         {{Pad(0, true), Button(0, "B", true)}, {Pad(0, false)}, {Button(0, "B", false)}},
         {},
         {},
         1,
         false},
    };
    const A all[] = {A::AimLeft,   A::AimRight,  A::PullMore,   A::PullLess, A::Shoot, A::FocusUp,
                     A::FocusDown, A::FocusLeft, A::FocusRight, A::Press,    A::Back};
    for (const Case& c : cases) {
        Controls controls;
        for (const auto& frame : c.frames) {
            for (const ControlEvent& event : frame) controls.Push(event);
            controls.BeginFrame();
        }
        for (A action : all) {
            bool held = std::find(c.held.begin(), c.held.end(), action) != c.held.end();
            bool pressed = std::find(c.pressed.begin(), c.pressed.end(), action) != c.pressed.end();
            EXPECT_EQ(controls.Held(action), held)
                << c.name << ", action " << static_cast<int>(action);
            EXPECT_EQ(controls.Pressed(action), pressed)
                << c.name << ", action " << static_cast<int>(action);
        }
        EXPECT_EQ(controls.AnyPressed(), !c.pressed.empty()) << c.name;
        EXPECT_EQ(controls.padCount(), c.pads) << c.name;
        EXPECT_EQ(controls.padRemoved(), c.padRemoved) << c.name;
    }
}

TEST(Controls, TheStickIsThePadPushedFarthestPastASmallDeadZoneAndGoesWithItsPad) {
    struct Case {
        const char* name;
        std::vector<ControlEvent> events;
        glm::vec2 stick;
    };
    const Case cases[] = {
        {"at rest", {}, {0, 0}},
        {"a tremble inside the dead zone",
         {Axis(0, "leftx", 0.1f), Axis(0, "lefty", -0.1f)},
         {0, 0}},
        {"full up reads up", {Axis(0, "lefty", -1.0f)}, {0, 1}},
        {"full right", {Axis(0, "leftx", 1.0f)}, {1, 0}},
        {"out of range is clamped", {Axis(0, "leftx", 7.0f)}, {1, 0}},
        {"not a number is ignored", {Axis(0, "leftx", 0.6f), Axis(0, "leftx", NAN)}, {0.5f, 0}},
        {"the farther of two pads", {Axis(0, "leftx", 0.6f), Axis(1, "leftx", -1.0f)}, {-1, 0}},
        {"a pad pulled out takes its stick along",
         {Axis(0, "leftx", 0.6f), Axis(1, "leftx", -1.0f), Pad(1, false)},
         {0.5f, 0}},
        {"the right stick is not the aim", {Axis(0, "rightx", 1.0f)}, {0, 0}},
    };
    for (const Case& c : cases) {
        Controls controls;
        for (const ControlEvent& event : c.events) controls.Push(event);
        controls.BeginFrame();
        EXPECT_NEAR(controls.Stick().x, c.stick.x, 1e-5f) << c.name;
        EXPECT_NEAR(controls.Stick().y, c.stick.y, 1e-5f) << c.name;
    }
}

}  // namespace
}  // namespace controls_test
