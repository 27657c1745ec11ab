#include "platform/share/BoardReply.h"

#include <nlohmann/json.hpp>

namespace platform {

namespace {

nlohmann::json Read(const std::string& body) {
    nlohmann::json doc = nlohmann::json::parse(body, nullptr, false);
    return doc.is_object() ? doc : nlohmann::json::object();
}

std::string TextField(const nlohmann::json& doc, const char* name) {
    auto it = doc.find(name);
    return it != doc.end() && it->is_string() ? it->get<std::string>() : std::string();
}

std::optional<int> IntField(const nlohmann::json& doc, const char* name) {
    auto it = doc.find(name);
    if (it == doc.end() || !it->is_number_integer()) return std::nullopt;
    const int64_t value = it->get<int64_t>();
    if (value < 0 || value > 1'000'000'000) return std::nullopt;
    return static_cast<int>(value);
}

}  // namespace

std::string BoardReply::RunKey(const std::string& body) {
    return TextField(Read(body), "run");
}

std::string BoardReply::RunStatus(const std::string& body) {
    return TextField(Read(body), "status");
}

std::vector<BoardReply::Entry> BoardReply::Top(const std::string& body) {
    std::vector<Entry> top;
    const nlohmann::json doc = Read(body);
    auto list = doc.find("top");
    if (list == doc.end() || !list->is_array()) return top;
    for (const nlohmann::json& item : *list) {
        if (!item.is_object()) continue;
        auto rank = IntField(item, "rank");
        auto points = IntField(item, "points");
        std::string name = TextField(item, "name");
        if (!rank || !points || name.empty()) continue;
        top.push_back({*rank, std::move(name), *points});
    }
    return top;
}

std::optional<BoardReply::Rank> BoardReply::RankOf(const std::string& body) {
    const nlohmann::json doc = Read(body);
    auto rank = IntField(doc, "rank");
    auto points = IntField(doc, "points");
    auto players = IntField(doc, "players");
    if (!rank || !points || !players) return std::nullopt;
    return Rank{*rank, *points, *players};
}

std::string BoardReply::Submit(const std::string& player, const std::string& name,
                               const std::string& run) {
    return nlohmann::json{{"player", player}, {"name", name}, {"run", run}}.dump();
}

}  // namespace platform
