#include "app/replay/RunCodec.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include "app/replay/Base64Url.h"
#include "app/replay/Bytes.h"
#include "app/replay/Compressor.h"

namespace app::replay {

namespace {

constexpr std::array<const char*, 3> kModes = {"story", "endless", "daily"};
constexpr std::array<const char*, 5> kStates = {"Start", "Play", "Win", "Lose", "Resume"};
constexpr size_t kMaxNameLength = 64;
constexpr int kMaxLevel = 100000;
constexpr int kMaxRing = 1000;
/// A whole-pixel position lies within this of the origin (floats hold such integers exactly).
constexpr double kMaxPixel = 1 << 24;
constexpr double kMaxClock = 1e9;
constexpr size_t kHeaderSize = 6;  // magic, format, at least one byte of size, check
constexpr uint8_t kModePressed = 1;
constexpr uint8_t kHasClock = 2;
constexpr uint64_t kRawPosition = 4;

template <size_t N>
std::optional<uint8_t> IndexOf(const std::array<const char*, N>& names, std::string_view name) {
    for (size_t i = 0; i < N; ++i)
        if (name == names[i]) return static_cast<uint8_t>(i);
    return std::nullopt;
}

uint32_t Check(std::string_view bytes) {
    uint32_t hash = 2166136261u;
    for (char c : bytes) {
        hash ^= static_cast<uint8_t>(c);
        hash *= 16777619u;
    }
    return hash;
}

bool Printable(std::string_view text) {
    for (char c : text)
        if (c < 0x21 || c > 0x7E) return false;
    return true;
}

bool IsDay(std::string_view day) {
    if (day.size() != 10 || day[4] != '-' || day[7] != '-') return false;
    for (size_t i : {0, 1, 2, 3, 5, 6, 8, 9})
        if (day[i] < '0' || day[i] > '9') return false;
    const int month = (day[5] - '0') * 10 + (day[6] - '0');
    const int date = (day[8] - '0') * 10 + (day[9] - '0');
    return month >= 1 && month <= 12 && date >= 1 && date <= 31;
}

bool ClockValue(double value, double upTo) {
    return std::isfinite(value) && value >= 0.0 && value < upTo;
}

bool WholePixel(float value) {
    return std::isfinite(value) && std::fabs(value) <= kMaxPixel && std::floor(value) == value;
}

/// What a run must hold to be written and read back: the rules both sides keep.
std::optional<std::string> Fault(const RecordedRun& run) {
    if (run.build.size() > kMaxNameLength || !Printable(run.build)) return "its version";
    if (!IndexOf(kModes, run.mode)) return "its mode";
    if (run.level < 0 || run.level > kMaxLevel) return "its level";
    if (run.mode == "daily" ? !IsDay(run.day) : !run.day.empty()) return "its day";
    const RunClock& clock = run.clock;
    if (!ClockValue(clock.time, kMaxClock) || !ClockValue(clock.fixedTime, kMaxClock) ||
        !ClockValue(clock.accumulator, 1.0))
        return "its clock";
    if (run.settings.size() > kMaxSettings) return "its settings";
    for (size_t i = 0; i < run.settings.size(); ++i) {
        const std::string& key = run.settings[i].first;
        if (key.empty() || key.size() > kMaxNameLength || !Printable(key)) return "its settings";
        if (i > 0 && !(run.settings[i - 1].first < key)) return "its settings";
    }
    if (run.events.size() > kMaxEvents) return "its touches";
    uint32_t last = 0;
    for (const RunEvent& event : run.events) {
        if (event.frame < last || event.frame > run.claim.frames) return "its touches";
        const glm::vec2 at = event.pointer.position;
        if (!std::isfinite(at.x) || !std::isfinite(at.y) || std::fabs(at.x) > kMaxPixel ||
            std::fabs(at.y) > kMaxPixel)
            return "its touches";
        last = event.frame;
    }
    const RunClaim& claim = run.claim;
    if (claim.frames > kMaxFrames) return "its length";
    if (claim.landings < 0 || static_cast<size_t>(claim.landings) > kMaxRings)
        return "its landings";
    if (claim.rings.size() > kMaxRings) return "its rings";
    for (int ring : claim.rings)
        if (ring < 0 || ring > kMaxRing) return "its rings";
    if (!IndexOf(kStates, claim.state)) return "its end";
    return std::nullopt;
}

void WriteEvents(ByteWriter& out, const std::vector<RunEvent>& events) {
    out.Varint(events.size());
    uint32_t lastFrame = 0;
    int64_t lastX = 0, lastY = 0;
    for (const RunEvent& event : events) {
        const glm::vec2 at = event.pointer.position;
        const bool whole = WholePixel(at.x) && WholePixel(at.y);
        const uint64_t head = static_cast<uint64_t>(event.frame - lastFrame) << 3 |
                              (whole ? 0 : kRawPosition) |
                              static_cast<uint64_t>(event.pointer.type);
        out.Varint(head);
        if (whole) {
            const auto x = static_cast<int64_t>(at.x), y = static_cast<int64_t>(at.y);
            out.Signed(x - lastX);
            out.Signed(y - lastY);
            lastX = x;
            lastY = y;
        } else {
            out.Float(at.x);
            out.Float(at.y);
        }
        lastFrame = event.frame;
    }
}

std::string WriteBody(const RecordedRun& run) {
    ByteWriter out;
    out.Text(run.build);
    out.Varint(run.seed);
    out.Byte(*IndexOf(kModes, run.mode));
    out.Varint(static_cast<uint64_t>(run.level));
    out.Text(run.day);
    const bool clock = !(run.clock == RunClock{});
    out.Byte(static_cast<uint8_t>((run.modePressed ? kModePressed : 0) | (clock ? kHasClock : 0)));
    if (clock) {
        out.Double(run.clock.time);
        out.Double(run.clock.fixedTime);
        out.Double(run.clock.accumulator);
    }
    out.Varint(run.settings.size());
    for (const auto& [key, value] : run.settings) {
        out.Text(key);
        out.Signed(value);
    }
    WriteEvents(out, run.events);
    const RunClaim& claim = run.claim;
    out.Signed(claim.points);
    out.Signed(claim.money);
    out.Varint(static_cast<uint64_t>(claim.landings));
    out.Varint(claim.rings.size());
    for (int ring : claim.rings) out.Varint(static_cast<uint64_t>(ring));
    out.Varint(claim.frames);
    out.Byte(*IndexOf(kStates, claim.state));
    return out.Take();
}

/// Reads a body field by field; the first fault stops it with the field's name.
class BodyReader {
public:
    explicit BodyReader(std::string_view body) : _in(body) {}

    std::optional<RecordedRun> Read(std::string& error) {
        RecordedRun run;
        if (!ReadStart(run) || !ReadSettings(run) || !ReadEvents(run) || !ReadClaim(run.claim)) {
            error = _fault;
            return std::nullopt;
        }
        if (_in.left() != 0) {
            error = "this run is damaged: something follows its end";
            return std::nullopt;
        }
        if (auto fault = Fault(run)) {
            error = "this run is damaged: " + *fault + " is out of range";
            return std::nullopt;
        }
        return run;
    }

private:
    template <typename T>
    bool Take(const std::optional<T>& value, const char* field) {
        return value ? true : Fail(field);
    }

    bool Fail(const char* field) {
        _fault = std::string("this run is damaged: ") + field + " is cut short or out of range";
        return false;
    }

    bool Ranged(std::optional<uint64_t> value, uint64_t max, uint64_t& into, const char* field) {
        if (!value || *value > max) return Fail(field);
        into = *value;
        return true;
    }

    bool Ranged32(std::optional<int64_t> value, int32_t& into, const char* field) {
        if (!value || *value < INT32_MIN || *value > INT32_MAX) return Fail(field);
        into = static_cast<int32_t>(*value);
        return true;
    }

    bool ReadStart(RecordedRun& run) {
        auto build = _in.Text(kMaxNameLength);
        if (!Take(build, "its version")) return false;
        run.build = std::string(*build);
        auto seed = _in.Varint();
        if (!Take(seed, "its seed")) return false;
        run.seed = *seed;
        uint64_t mode = 0, level = 0;
        if (!Ranged(_in.Byte(), kModes.size() - 1, mode, "its mode")) return false;
        run.mode = kModes[mode];
        if (!Ranged(_in.Varint(), kMaxLevel, level, "its level")) return false;
        run.level = static_cast<int>(level);
        auto day = _in.Text(10);
        if (!Take(day, "its day")) return false;
        run.day = std::string(*day);
        uint64_t flags = 0;
        if (!Ranged(_in.Byte(), kModePressed | kHasClock, flags, "its flags")) return false;
        run.modePressed = flags & kModePressed;
        if (!(flags & kHasClock)) return true;
        auto time = _in.Double(), fixedTime = _in.Double(), accumulator = _in.Double();
        if (!time || !fixedTime || !accumulator) return Fail("its clock");
        run.clock = {*time, *fixedTime, *accumulator};
        return true;
    }

    bool ReadSettings(RecordedRun& run) {
        uint64_t count = 0;
        if (!Ranged(_in.Varint(), kMaxSettings, count, "its settings")) return false;
        for (uint64_t i = 0; i < count; ++i) {
            auto key = _in.Text(kMaxNameLength);
            int32_t value = 0;
            if (!Take(key, "its settings") || !Ranged32(_in.Signed(), value, "its settings"))
                return false;
            run.settings.emplace_back(std::string(*key), value);
        }
        return true;
    }

    bool ReadEvents(RecordedRun& run) {
        uint64_t count = 0;
        if (!Ranged(_in.Varint(), kMaxEvents, count, "its touches")) return false;
        // Each touch takes three bytes at least: a count beyond what is left is a lie.
        if (count > _in.left() / 3) return Fail("its touches");
        run.events.reserve(static_cast<size_t>(count));
        uint64_t frame = 0;
        int64_t x = 0, y = 0;
        for (uint64_t i = 0; i < count; ++i) {
            uint64_t head = 0;
            if (!Ranged(_in.Varint(), uint64_t{kMaxFrames} << 3 | 7, head, "its touches"))
                return false;
            frame += head >> 3;
            if (frame > kMaxFrames) return Fail("its touches");
            RunEvent event;
            event.frame = static_cast<uint32_t>(frame);
            event.pointer.type = static_cast<platform::PointerEvent::Type>(head & 3);
            if (head & kRawPosition) {
                auto px = _in.Float(), py = _in.Float();
                if (!px || !py) return Fail("its touches");
                event.pointer.position = {*px, *py};
            } else {
                auto dx = _in.Signed(), dy = _in.Signed();
                if (!dx || !dy) return Fail("its touches");
                // Steps that leave the screen's reach are refused before they can add up.
                if (std::abs(*dx) > 2 * kMaxPixel || std::abs(*dy) > 2 * kMaxPixel ||
                    std::abs(static_cast<double>(x + *dx)) > kMaxPixel ||
                    std::abs(static_cast<double>(y + *dy)) > kMaxPixel)
                    return Fail("its touches");
                x += *dx;
                y += *dy;
                event.pointer.position = {static_cast<float>(x), static_cast<float>(y)};
            }
            run.events.push_back(event);
        }
        return true;
    }

    bool ReadClaim(RunClaim& claim) {
        uint64_t landings = 0, rings = 0, frames = 0, state = 0;
        if (!Ranged32(_in.Signed(), claim.points, "its points") ||
            !Ranged32(_in.Signed(), claim.money, "its coins") ||
            !Ranged(_in.Varint(), kMaxRings, landings, "its landings") ||
            !Ranged(_in.Varint(), kMaxRings, rings, "its rings"))
            return false;
        claim.landings = static_cast<int32_t>(landings);
        if (rings > _in.left()) return Fail("its rings");
        for (uint64_t i = 0; i < rings; ++i) {
            uint64_t ring = 0;
            if (!Ranged(_in.Varint(), kMaxRing, ring, "its rings")) return false;
            claim.rings.push_back(static_cast<int>(ring));
        }
        if (!Ranged(_in.Varint(), kMaxFrames, frames, "its length") ||
            !Ranged(_in.Byte(), kStates.size() - 1, state, "its end"))
            return false;
        claim.frames = static_cast<uint32_t>(frames);
        claim.state = kStates[state];
        return true;
    }

    ByteReader _in;
    std::string _fault;
};

std::string_view RunText(std::string_view link) {
    const size_t hash = link.find('#');
    std::string_view fragment = hash == std::string_view::npos ? link : link.substr(hash + 1);
    // The fragment's fields are separated by "&"; the run is the one named "run".
    while (!fragment.empty()) {
        const size_t end = fragment.find('&');
        std::string_view field = fragment.substr(0, end);
        if (field.substr(0, 4) == "run=") return field.substr(4);
        if (end == std::string_view::npos) break;
        fragment.remove_prefix(end + 1);
    }
    return hash == std::string_view::npos ? link : std::string_view{};
}

}  // namespace

std::string EncodeRun(const RecordedRun& run) {
    if (auto fault = Fault(run)) throw std::invalid_argument("a run cannot be written: " + *fault);
    const std::string body = WriteBody(run);
    ByteWriter out;
    out.Byte(kRunMagic);
    out.Byte(kRunFormat);
    out.Varint(body.size());
    const uint32_t check = Check(body);
    for (int i = 0; i < 4; ++i) out.Byte(static_cast<uint8_t>(check >> (8 * i)));
    out.Raw(Compressor::Pack(body));
    return out.Take();
}

std::optional<RecordedRun> DecodeRun(std::string_view bytes, std::string& error) {
    if (bytes.empty()) {
        error = "this run is empty";
        return std::nullopt;
    }
    if (bytes.size() > kMaxEncodedSize) {
        error = "this run is too long to be one the game made";
        return std::nullopt;
    }
    ByteReader in(bytes);
    if (in.Byte() != kRunMagic) {
        error = "this is not a Skyputt run";
        return std::nullopt;
    }
    auto format = in.Byte();
    if (format && *format > kRunFormat) {
        error = "this run was made by a newer version of the game";
        return std::nullopt;
    }
    if (format && *format < kRunFormat) {
        error = "this run was made by an older version of the game that this one cannot play";
        return std::nullopt;
    }
    auto size = in.Varint();
    auto check = in.Raw(4);
    if (!format || !size || !check || bytes.size() < kHeaderSize) {
        error = "this run is damaged: it is cut short";
        return std::nullopt;
    }
    if (*size > kMaxBodySize) {
        error = "this run is too long to be one the game made";
        return std::nullopt;
    }
    auto body = Compressor::Unpack(bytes.substr(in.at()), static_cast<size_t>(*size));
    if (!body) {
        error = "this run is damaged: its data does not unpack";
        return std::nullopt;
    }
    uint32_t expected = 0;
    for (int i = 0; i < 4; ++i)
        expected |= static_cast<uint32_t>(static_cast<uint8_t>((*check)[i])) << (8 * i);
    if (Check(*body) != expected) {
        error = "this run is damaged: its check does not match";
        return std::nullopt;
    }
    return BodyReader(*body).Read(error);
}

std::string RunLink(const RecordedRun& run, std::string_view siteAddress) {
    std::string_view site = siteAddress.substr(0, siteAddress.find('#'));
    return std::string(site) + "#run=" + Base64Url::Encode(EncodeRun(run));
}

std::optional<RecordedRun> RunFromLink(std::string_view linkOrFragment, std::string& error) {
    if (linkOrFragment.size() > kMaxLinkLength) {
        error = "this link is too long to hold a run the game made";
        return std::nullopt;
    }
    std::string_view text = RunText(linkOrFragment);
    if (text.empty()) {
        error = "this link holds no run";
        return std::nullopt;
    }
    auto bytes = Base64Url::Decode(text);
    if (!bytes) {
        error = "this link is damaged: it has characters a run's link never has";
        return std::nullopt;
    }
    auto run = DecodeRun(*bytes, error);
    if (!run) {
        // The decoder speaks of "this run"; a player opened a link.
        if (error.rfind("this run", 0) == 0) error.replace(0, 8, "this link");
    }
    return run;
}

bool LooksLikeRunLink(std::string_view text) {
    return text.find("#run=") != std::string_view::npos || text.substr(0, 4) == "run=" ||
           text.find("&run=") != std::string_view::npos;
}

}  // namespace app::replay
