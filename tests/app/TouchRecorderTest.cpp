#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/InputScript.h"
#include "app/TouchRecorder.h"
#include "platform/input/Input.h"
#include "support/TempFolder.h"

namespace touch_recorder_test {
namespace {

using app::InputScript;
using app::TouchRecorder;
using Type = platform::PointerEvent::Type;

TEST(TouchRecorder, LinesReadBackAsTheSameTouchDueOnTheSameFrame) {
    struct Case {
        double dueBy;
        platform::PointerEvent event;
        const char* line;
    };
    constexpr double kFrame = 1.0 / 60.0;
    const Case cases[] = {
        {kFrame, {Type::Down, {540.0f, 790.0f}}, "0.016 down 540 790\n"},
        {37 * kFrame, {Type::Move, {562.4f, 810.8733f}}, "0.616 move 562.4 810.8733\n"},
        // A time a hair under the millisecond is cut, never rounded up past its frame.
        {1.2829999999, {Type::Up, {0.1f, 1919.9999f}}, "1.282 up 0.1 1919.9999\n"},
        {3600.0 + kFrame, {Type::Cancel, {-3.5f, 0.0f}}, "3600.016 cancel -3.5 0\n"},
    };
    for (const Case& c : cases) {
        std::string line = TouchRecorder::Line(c.dueBy, c.event);
        EXPECT_EQ(line, c.line);
        // Pressed, so the one line reads on its own; the due time lands in the
        // frame that ends at dueBy, not the one before.
        std::string text = c.event.type == Type::Down ? line : "0 down 1 1\n" + line;
        InputScript script = InputScript::Parse(text, "rec.txt");
        const InputScript::Event& back = script.events().back();
        EXPECT_LE(back.time, c.dueBy) << line;
        EXPECT_GT(back.time, c.dueBy - kFrame) << line;
        EXPECT_EQ(back.pointer.type, c.event.type) << line;
        EXPECT_EQ(back.pointer.position, c.event.position) << line;  // to the bit
    }
}

TEST(TouchRecorder, AFileThatCannotBeMadeIsNamed) {
    TouchRecorder recorder;
    std::string error;
    support::TempFolder dir("recorder");
    auto file = dir / "no-such-dir" / "rec.txt";
    EXPECT_FALSE(recorder.Open(file, 1, error));
    EXPECT_NE(error.find(file.string()), std::string::npos) << error;
}

TEST(TouchRecorder, TheSeedComesFirstAndLinesAreOnDiskAtOnce) {
    support::TempFolder dir("recorder");
    auto file = dir / "rec.txt";
    TouchRecorder recorder;
    std::string error;
    ASSERT_TRUE(recorder.Open(file, 18446744073709551615ull, error)) << error;
    // Read while the recorder is still open: a killed game keeps its touches.
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), "seed 18446744073709551615\n");
    EXPECT_TRUE(recorder.Close(error)) << error;
    EXPECT_EQ(InputScript::Load(file).seed(), 18446744073709551615ull);
}

}  // namespace
}  // namespace touch_recorder_test
