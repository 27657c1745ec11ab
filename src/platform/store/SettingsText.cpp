#include "platform/store/SettingsText.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>

namespace platform::settings_text {

namespace {

constexpr int64_t kMin = std::numeric_limits<int32_t>::min();
constexpr int64_t kMax = std::numeric_limits<int32_t>::max();

/// The value as a 32-bit integer, or nothing for a fraction, a boolean, text
/// or a number past the range. A whole number written as a float (1000.0, as
/// other tools write JSON) is the integer it is.
std::optional<int32_t> AsInt32(const nlohmann::json& v) {
    if (v.is_number_unsigned()) {
        const auto n = v.get<uint64_t>();
        if (n > static_cast<uint64_t>(kMax)) return std::nullopt;
        return static_cast<int32_t>(n);
    }
    if (v.is_number_integer()) {
        const auto n = v.get<int64_t>();
        if (n < kMin || n > kMax) return std::nullopt;
        return static_cast<int32_t>(n);
    }
    if (v.is_number_float()) {
        const double d = v.get<double>();
        // The range test first: it also turns away NaN and the infinities.
        if (!(d >= static_cast<double>(kMin) && d <= static_cast<double>(kMax)))
            return std::nullopt;
        if (std::trunc(d) != d) return std::nullopt;
        return static_cast<int32_t>(d);
    }
    return std::nullopt;
}

/// A key as JSON text: quoted, with control characters escaped, so a key from
/// damaged text cannot break the log line it is named in.
std::string Quoted(const std::string& key) {
    return nlohmann::json(key).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

std::string Format(const std::map<std::string, int32_t>& values) {
    nlohmann::json doc(values);
    return doc.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

Parsed Parse(const std::string& text, std::map<std::string, int32_t>& out) {
    Parsed parsed;
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded()) {
        parsed.unreadable = "it is not valid JSON";
        return parsed;
    }
    if (!doc.is_object()) {
        parsed.unreadable = "it is not a JSON object";
        return parsed;
    }
    for (const auto& [key, value] : doc.items()) {
        if (const std::optional<int32_t> n = AsInt32(value))
            out[key] = *n;
        else
            parsed.dropped.push_back(Quoted(key));
    }
    return parsed;
}

}  // namespace platform::settings_text
