#include "app/server/Database.h"

#include <charconv>

namespace app::server {

std::string SqlText(const SqlValue& value, const std::string& fallback) {
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    if (const auto* number = std::get_if<int64_t>(&value)) return std::to_string(*number);
    return fallback;
}

int64_t SqlNumber(const SqlValue& value, int64_t fallback) {
    if (const auto* number = std::get_if<int64_t>(&value)) return *number;
    if (const auto* text = std::get_if<std::string>(&value)) {
        int64_t out = 0;
        auto [end, ec] = std::from_chars(text->data(), text->data() + text->size(), out);
        if (ec == std::errc() && end == text->data() + text->size()) return out;
    }
    return fallback;
}

}  // namespace app::server
