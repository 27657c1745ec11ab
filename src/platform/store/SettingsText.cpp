#include "platform/store/SettingsText.h"

#include <limits>
#include <nlohmann/json.hpp>

namespace platform::settings_text {

namespace {

bool IsInt32(const nlohmann::json& v) {
    if (!v.is_number_integer()) return false;  // neither fractions nor booleans
    if (v.is_number_unsigned())
        return v.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int32_t>::max());
    auto n = v.get<int64_t>();
    return n >= std::numeric_limits<int32_t>::min() && n <= std::numeric_limits<int32_t>::max();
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
        if (IsInt32(value))
            out[key] = value.get<int32_t>();
        else
            parsed.dropped.push_back(Quoted(key));
    }
    return parsed;
}

}  // namespace platform::settings_text
