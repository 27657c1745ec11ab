#include "app/InputScript.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <functional>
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

bool ParseWhole(const std::string& word, int& value);

std::string Seconds(double time) {
    std::ostringstream text;
    text << time;
    return text.str();
}
bool ParseUnit(const std::string& word, float& value);

bool DownOrUp(const std::string& word, bool& down) {
    down = word == "down";
    return down || word == "up";
}

using Fail = std::function<void(const std::string&)>;

/// The rest of a "key" line: down or up, and the key's name.
platform::ControlEvent KeyLine(std::istringstream& words, const Fail& fail) {
    platform::ControlEvent key;
    std::string state, extra;
    if (!(words >> state) || !DownOrUp(state, key.down) || !(words >> key.name))
        fail("expected \"key\", down or up, and the key's name");
    if (words >> extra) fail("unexpected \"" + extra + "\" after the key's name");
    return key;
}

/// The rest of a "pad" line: its number, then a button, an axis, or its coming or going.
platform::ControlEvent PadLine(std::istringstream& words, const Fail& fail) {
    using Kind = platform::ControlEvent::Kind;
    platform::ControlEvent pad;
    std::string number, what, extra;
    if (!(words >> number) || !ParseWhole(number, pad.pad))
        fail("expected \"pad\" and the pad's number (0 or more)");
    if (!(words >> what)) fail("expected button, axis, added or removed after the pad's number");
    if (what == "button") {
        std::string state;
        pad.kind = Kind::PadButton;
        if (!(words >> state) || !DownOrUp(state, pad.down) || !(words >> pad.name))
            fail("expected \"button\", down or up, and the button's name");
    } else if (what == "axis") {
        pad.kind = Kind::Axis;
        std::string value;
        if (!(words >> pad.name) || !(words >> value) || !ParseUnit(value, pad.value))
            fail("expected \"axis\", its name and a value from -1 to 1");
    } else if (what == "added" || what == "removed") {
        pad.kind = what == "added" ? Kind::PadAdded : Kind::PadRemoved;
    } else {
        fail("expected button, axis, added or removed after the pad's number, got \"" + what +
             "\"");
    }
    if (words >> extra) fail("unexpected \"" + extra + "\" at the end of the pad line");
    return pad;
}

bool ParseSeed(const std::string& word, uint64_t& seed) {
    const char* end = word.data() + word.size();
    // For an unsigned type from_chars accepts no sign and reports a number too large for 64 bits;
    // comparing the end refuses leftovers, as in "12x".
    auto [at, error] = std::from_chars(word.data(), end, seed);
    return !word.empty() && error == std::errc() && at == end;
}

bool ParseWhole(const std::string& word, int& value) {
    const char* end = word.data() + word.size();
    auto [at, error] = std::from_chars(word.data(), end, value);
    return !word.empty() && error == std::errc() && at == end && value >= 0;
}

bool ParseUnit(const std::string& word, float& value) {
    std::istringstream text(word);
    return text >> value && text.eof() && std::isfinite(value) && value >= -1.0f && value <= 1.0f;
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
        if (!(words >> typeWord))
            fail("expected down, move, up, cancel, key or pad after the time");
        if (typeWord == "key" || typeWord == "pad") {
            event.control = typeWord == "key" ? KeyLine(words, fail) : PadLine(words, fail);
            if (event.time < last)
                fail("the time goes backwards (the event before is at " + Seconds(last) + " s)");
            last = event.time;
            script._events.push_back(event);
            continue;
        }
        if (!TypeOf(typeWord, event.pointer.type))
            fail("expected down, move, up, cancel, key or pad after the time");
        if (!(words >> event.pointer.position.x >> event.pointer.position.y))
            fail("expected the x and y of the touch in pixels");
        if (std::string extra; words >> extra) fail("unexpected \"" + extra + "\" after x and y");
        if (event.time < last)
            fail("the time goes backwards (the event before is at " + Seconds(last) + " s)");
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
    while (_next < _events.size() && _events[_next].time <= now + kTolerance) {
        const Event& event = _events[_next++];
        if (event.control)
            input.controls().Push(*event.control);
        else
            input.Push(event.pointer);
    }
}

}  // namespace app
