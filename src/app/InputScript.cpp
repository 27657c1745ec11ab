#include "app/InputScript.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

#include "platform/core/FileText.h"

namespace app {

namespace {

using Type = platform::PointerEvent::Type;

bool TypeOf(const std::string& word, Type& type) {
    if (word == "down")
        type = Type::Down;
    else if (word == "move")
        type = Type::Move;
    else if (word == "up")
        type = Type::Up;
    else if (word == "cancel")
        type = Type::Cancel;
    else
        return false;
    return true;
}

bool ParseSeed(const std::string& word, uint64_t& seed) {
    const char* end = word.data() + word.size();
    auto [at, error] = std::from_chars(word.data(), end, seed);
    return !word.empty() && error == std::errc() && at == end;
}

}  // namespace

InputScript InputScript::Load(const std::filesystem::path& file) {
    const platform::FileText text = platform::ReadFileText(file, platform::kMaxDocumentBytes);
    if (!text.text)
        throw ScriptError(file.string() + ": cannot read the input script: " + text.Why());
    return Parse(*text.text, file.string());
}

InputScript InputScript::Parse(const std::string& text, const std::string& name) {
    InputScript script;
    std::istringstream lines(text);
    std::string line;
    bool held = false;
    double last = 0.0;
    for (int number = 1; std::getline(lines, line); ++number) {
        auto fail = [&](const std::string& what) {
            throw ScriptError(name + ":" + std::to_string(number) + ": " + what);
        };
        if (auto hash = line.find('#'); hash != std::string::npos) line.resize(hash);
        std::istringstream words(line);
        std::string timeWord, typeWord;
        if (!(words >> timeWord)) continue;  // blank or comment only
        if (timeWord == "seed") {
            std::string seedWord, extra;
            if (script._seed || !script._events.empty())
                fail("the seed line comes once, before every event");
            uint64_t seed = 0;
            if (!(words >> seedWord) || !ParseSeed(seedWord, seed) || words >> extra)
                fail("expected \"seed\" and a whole number 0 or more");
            script._seed = seed;
            continue;
        }
        if (timeWord == "ads") {
            std::string text, extra;
            if (script._ads || !script._events.empty())
                fail("the ads line comes once, before every event");
            if (!(words >> text) || words >> extra)
                fail("expected \"ads\" and the advert settings, as --ads takes them");
            platform::AdSettingsResult parsed = platform::ParseAdSettings(text);
            if (!parsed.ok()) fail("ads: expected " + parsed.error + ", got \"" + text + "\"");
            script._ads = parsed.settings;
            continue;
        }
        Event event{0.0, {Type::Down, {0.0f, 0.0f}}, number};
        std::istringstream timeText(timeWord);
        if (!(timeText >> event.time) || !timeText.eof() || !std::isfinite(event.time) ||
            event.time < 0.0)
            fail("expected a time in seconds (0 or more), got \"" + timeWord + "\"");
        if (!(words >> typeWord) || !TypeOf(typeWord, event.pointer.type))
            fail("expected down, move, up or cancel after the time");
        if (!(words >> event.pointer.position.x >> event.pointer.position.y))
            fail("expected the x and y of the touch in pixels");
        if (std::string extra; words >> extra) fail("unexpected \"" + extra + "\" after x and y");
        if (event.time < last) {
            std::ostringstream before;
            before << last;
            fail("the time goes backwards (the event before is at " + before.str() + " s)");
        }
        if (event.pointer.type == Type::Down && held)
            fail("a down while the touch is already down");
        if (event.pointer.type != Type::Down && !held)
            fail((typeWord == "up" ? "an " : "a ") + typeWord + " without a down before it");
        held = event.pointer.type == Type::Down || event.pointer.type == Type::Move;
        last = event.time;
        script._events.push_back(event);
    }
    return script;
}

void InputScript::PushDue(double now, platform::Input& input) {
    // A small tolerance: frame times are sums of 1/60 s and carry rounding.
    constexpr double kTolerance = 1e-6;
    while (_next < _events.size() && _events[_next].time <= now + kTolerance)
        input.Push(_events[_next++].pointer);
}

}  // namespace app
