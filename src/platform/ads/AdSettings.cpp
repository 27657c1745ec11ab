/*
 * Converts advert settings between text and struct. Parsing splits the text at commas, refuses a
 * repeated name and lets Apply check and store each pair, stopping at the first error. Names left
 * out keep their defaults, and formatting writes text that parsing accepts again.
 */
#include "platform/ads/AdSettings.h"

#include <array>
#include <charconv>
#include <cmath>
#include <set>

namespace platform {

namespace {

constexpr double kLongest = 3600.0;  // seconds; anything longer is a typing slip

// The whole text must be one finite number: "0.5s" fails because reading stops before the end. The
// finite check matters since from_chars also reads "nan", which would slip through the range
// comparisons below.
bool ParseNumber(std::string_view text, double& out) {
    if (text.empty() || text[0] == '+') return false;
    const char* end = text.data() + text.size();
    auto [at, error] = std::from_chars(text.data(), end, out);
    return error == std::errc() && at == end && std::isfinite(out);
}

/// Applies one "name=value"; returns what is wrong with it, or nothing.
std::string Apply(std::string_view pair, AdSettings& s) {
    const size_t eq = pair.find('=');
    if (eq == std::string_view::npos)
        return "name=value pairs (fill, latency, duration, fail, repeat) or off";
    const std::string_view name = pair.substr(0, eq);
    double value = 0.0;
    if (!ParseNumber(pair.substr(eq + 1), value)) return "a number for " + std::string(name);
    // Shared by the three settings that are fractions; both 0 and 1 are accepted.
    auto share = [&](double& field) -> std::string {
        if (value < 0.0 || value > 1.0) return std::string(name) + " from 0 to 1";
        field = value;
        return {};
    };
    if (name == "fill") return share(s.fill);
    if (name == "fail") return share(s.fail);
    if (name == "repeat") return share(s.repeat);
    if (name == "latency") {
        if (value < 0.0 || value > kLongest) return "latency from 0 to 3600 seconds";
        s.latency = value;
        return {};
    }
    if (name == "duration") {
        // Unlike latency, a duration of zero is refused.
        if (value <= 0.0 || value > kLongest) return "duration above 0, up to 3600 seconds";
        s.duration = value;
        return {};
    }
    return "fill, latency, duration, fail or repeat, not " + std::string(name);
}

}  // namespace

std::string FormatAdSettings(const AdSettings& s) {
    if (s.off) return "off";
    auto number = [](double value) {
        std::array<char, 32> buffer{};
        // Writes the shortest digits that read back as the same double, so 0.5 gives "0.5".
        auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
        return error == std::errc() ? std::string(buffer.data(), end) : std::string("0");
    };
    return "fill=" + number(s.fill) + ",latency=" + number(s.latency) +
           ",duration=" + number(s.duration) + ",fail=" + number(s.fail) +
           ",repeat=" + number(s.repeat);
}

AdSettingsResult ParseAdSettings(std::string_view text) {
    AdSettingsResult result;
    if (text == "off") {
        result.settings.off = true;
        return result;
    }
    if (text.empty()) {
        result.error = "off, or name=value pairs (fill, latency, duration, fail, repeat)";
        return result;
    }
    std::set<std::string, std::less<>> seen;
    size_t start = 0;
    // The comparison includes the end so that a trailing comma is caught: "fill=1," leaves an
    // empty last pair, which Apply refuses.
    while (start <= text.size()) {
        size_t comma = text.find(',', start);
        if (comma == std::string_view::npos) comma = text.size();
        const std::string_view pair = text.substr(start, comma - start);
        const std::string name(pair.substr(0, pair.find('=')));
        // The name is checked before the value, so "fill=1,fill=x" is reported as a repeat.
        if (!seen.insert(name).second) {
            result.error = name + " given once";
            return result;
        }
        // Pairs before the faulty one are already stored, so the settings are only complete when
        // the error is empty.
        if (std::string wrong = Apply(pair, result.settings); !wrong.empty()) {
            result.error = wrong;
            return result;
        }
        start = comma + 1;
    }
    return result;
}

}  // namespace platform
