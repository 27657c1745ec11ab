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

}  // namespace

std::string Format(const std::map<std::string, int32_t>& values) {
    nlohmann::json doc(values);
    return doc.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

std::optional<std::string> Parse(const std::string& text, std::map<std::string, int32_t>& out) {
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded()) return "it is not valid JSON";
    if (!doc.is_object()) return "it is not a JSON object";
    std::map<std::string, int32_t> values;
    for (const auto& [key, value] : doc.items()) {
        if (!IsInt32(value)) return "the value of \"" + key + "\" is not a 32-bit integer";
        values[key] = value.get<int32_t>();
    }
    out = std::move(values);
    return std::nullopt;
}

}  // namespace platform::settings_text
