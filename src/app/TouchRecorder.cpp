#include "app/TouchRecorder.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "platform/runtime/Engine.h"

namespace app {

namespace {

const char* Word(platform::PointerEvent::Type type) {
    using Type = platform::PointerEvent::Type;
    switch (type) {
        case Type::Down:
            return "down";
        case Type::Move:
            return "move";
        case Type::Up:
            return "up";
        case Type::Cancel:
            return "cancel";
    }
    return "cancel";
}

/// The shortest text that reads back as the same float, so a replayed drag is
/// the recorded drag to the last bit.
std::string Exact(float value) {
    char text[32];
    auto [end, error] = std::to_chars(text, text + sizeof text, value);
    return error == std::errc() ? std::string(text, end) : std::string("0");
}

}  // namespace

bool TouchRecorder::Open(const std::filesystem::path& file, uint64_t seed, std::string& error,
                         const std::string& ads) {
    _file = file;
    _out.open(file, std::ios::binary | std::ios::trunc);
    if (!_out) {
        error = "cannot write the recording to " + file.string();
        return false;
    }
    Write("seed " + std::to_string(seed) + "\n");
    if (!ads.empty()) Write("ads " + ads + "\n");
    if (_failed) error = "cannot write the recording to " + file.string();
    return !_failed;
}

void TouchRecorder::Attach(platform::Engine& engine, float frame) {
    _engine = &engine;
    // Events are queued before the frame that takes them; it ends `frame` later.
    // Whoever listened before (the run's own recording) goes on hearing every event.
    _before = engine.input().listener();
    engine.input().SetListener([this, &engine, frame](const platform::PointerEvent& event) {
        if (_before) _before(event);
        Write(Line(engine.time().time + frame, event));
    });
}

bool TouchRecorder::Close(std::string& error) {
    if (_engine) _engine->input().SetListener(std::move(_before));
    _engine = nullptr;
    if (_out.is_open()) {
        _out.close();
        if (!_out) _failed = true;
    }
    if (_failed) error = "cannot write the recording to " + _file.string();
    return !_failed;
}

TouchRecorder::~TouchRecorder() {
    if (_engine) _engine->input().SetListener(std::move(_before));
}

std::string TouchRecorder::Line(double dueBy, const platform::PointerEvent& event) {
    char time[32];
    // With dueBy 2.01667 the product 2016.67 is floored to 2016 and printed as 2.016. Formatting
    // alone would round up to 2.017, which lies past the end of the frame.
    std::snprintf(time, sizeof time, "%.3f", std::floor(dueBy * 1000.0) / 1000.0);
    return std::string(time) + " " + Word(event.type) + " " + Exact(event.position.x) + " " +
           Exact(event.position.y) + "\n";
}

void TouchRecorder::Write(const std::string& line) {
    // One failure is final: later events are dropped, so the script has no gap in its middle.
    if (_failed) return;
    _out << line << std::flush;
    if (!_out) _failed = true;
}

}  // namespace app
