#include "platform/store/SettingsText.h"

#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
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

/// The rule for `key`, if it has one.
const ValueRule* RuleFor(const std::string& key, ValueRules rules) {
    for (const ValueRule& rule : rules)
        if (key == rule.key) return &rule;
    return nullptr;
}

/// What is wrong with `value` for `key`, or nothing when it counts.
std::optional<std::string> Problem(const std::string& key, const nlohmann::json& value,
                                   ValueRules rules, int32_t& n) {
    const std::optional<int32_t> read = AsInt32(value);
    if (!read) return "is not a 32-bit integer";
    n = *read;
    const ValueRule* rule = RuleFor(key, rules);
    if (rule && (n < rule->min || n > rule->max))
        return "is " + std::to_string(n) + ", outside its range " + std::to_string(rule->min) +
               " to " + std::to_string(rule->max);
    return std::nullopt;
}

/// The text with every number too large for a double written as null, padded
/// to the same length: the JSON reader refuses the whole text for one such
/// number, while it is only one bad value. Strings are left as they are.
std::string WithoutOverflowingNumbers(std::string text) {
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
            continue;
        }
        if (c != '-' && !std::isdigit(static_cast<unsigned char>(c))) continue;
        size_t end = i;
        while (end < text.size() && std::strchr("0123456789+-.eE", text[end]) && text[end] != '\0')
            ++end;
        const std::string token = text.substr(i, end - i);
        // The shortest number past a double's range ("1e309") has five characters.
        if (token.size() >= 5 && !std::isfinite(std::strtod(token.c_str(), nullptr)))
            text.replace(i, token.size(), "null" + std::string(token.size() - 4, ' '));
        i = end - 1;
    }
    return text;
}

}  // namespace

std::string Format(const std::map<std::string, int32_t>& values) {
    nlohmann::json doc(values);
    return doc.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

Parsed Parse(const std::string& text, std::map<std::string, int32_t>& out, ValueRules rules) {
    Parsed parsed;
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded())
        doc = nlohmann::json::parse(WithoutOverflowingNumbers(text), nullptr, false);
    if (doc.is_discarded()) {
        parsed.unreadable = "it is not valid JSON";
        return parsed;
    }
    if (!doc.is_object()) {
        parsed.unreadable = "it is not a JSON object";
        return parsed;
    }
    for (const auto& [key, value] : doc.items()) {
        int32_t n = 0;
        if (std::optional<std::string> why = Problem(key, value, rules, n))
            parsed.dropped.push_back({Quoted(key), std::move(*why)});
        else
            out[key] = n;
    }
    return parsed;
}

}  // namespace platform::settings_text
