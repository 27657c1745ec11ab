#include "app/server/SubmitRequest.h"

#include <nlohmann/json.hpp>
#include <set>

#include "app/replay/RunCodec.h"
#include "game/common/PlayerNames.h"

namespace app::server {
namespace {

constexpr size_t kPlayerIdLength = 32;

/// Parses the body as one flat object of strings, refusing a repeated key (a parser
/// that kept the last one would read another request than a proxy that kept the first).
std::optional<nlohmann::json> FlatObject(std::string_view body, std::string& error) {
    std::set<std::string> keys;
    bool repeated = false, nested = false;
    auto check = [&](int depth, nlohmann::json::parse_event_t event, nlohmann::json& value) {
        using Event = nlohmann::json::parse_event_t;
        if (event == Event::key && depth == 1 && !keys.insert(value.get<std::string>()).second)
            repeated = true;
        if ((event == Event::object_start || event == Event::array_start) && depth > 0)
            nested = true;
        return !nested;
    };
    nlohmann::json parsed = nlohmann::json::parse(body.begin(), body.end(), check, false);
    if (nested) return error = "the request holds a nested value", std::nullopt;
    if (parsed.is_discarded()) return error = "the request is not JSON", std::nullopt;
    if (!parsed.is_object()) return error = "the request is not a JSON object", std::nullopt;
    if (repeated) return error = "the request repeats a field", std::nullopt;
    return parsed;
}

std::optional<std::string> Field(const nlohmann::json& object, const char* key,
                                 std::string& error) {
    auto found = object.find(key);
    if (found == object.end())
        return error = std::string("the request has no \"") + key + "\"", std::nullopt;
    if (!found->is_string())
        return error = std::string("\"") + key + "\" is not a string", std::nullopt;
    return found->get<std::string>();
}

}  // namespace

bool SubmitRequest::IsPlayerId(std::string_view text) {
    if (text.size() != kPlayerIdLength) return false;
    for (char c : text)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

std::optional<SubmitRequest> SubmitRequest::Decode(std::string_view body, std::string& error) {
    if (body.size() > kMaxBody) return error = "the request is too long", std::nullopt;
    auto object = FlatObject(body, error);
    if (!object) return std::nullopt;
    for (const auto& [key, value] : object->items()) {
        if (key != "player" && key != "name" && key != "run")
            return error = "the request has an unknown field \"" + key + "\"", std::nullopt;
    }
    SubmitRequest request;
    auto player = Field(*object, "player", error);
    auto name = Field(*object, "name", error);
    auto link = Field(*object, "run", error);
    if (!player || !name || !link) return std::nullopt;
    if (!IsPlayerId(*player)) return error = "\"player\" is not a player's id", std::nullopt;
    if (!game::PlayerNames::IsName(*name))
        return error = "\"name\" is not a name of the game", std::nullopt;
    std::string why;
    auto run = replay::RunFromLink(*link, why);
    if (!run) return error = "the run does not read: " + why, std::nullopt;
    request.player = std::move(*player);
    request.name = std::move(*name);
    try {
        request.bytes = replay::EncodeRun(*run);
    } catch (const std::invalid_argument& fault) {
        return error = std::string("the run does not read: ") + fault.what(), std::nullopt;
    }
    request.run = std::move(*run);
    return request;
}

}  // namespace app::server
