#include "platform/ads/AdUnitIds.h"

#include <nlohmann/json.hpp>

#include "platform/core/FileText.h"

namespace platform {

AdUnitIds AdUnitIds::Load(const std::filesystem::path& file,
                          const std::vector<std::string>& required) {
    const std::string where = file.string() + ": ";
    constexpr std::size_t kLimit = 1u << 20;  // a few placements' names and identifiers
    const FileText text = ReadFileText(file, kLimit);
    if (!text.text)
        throw AdUnitError(where + "cannot read the advert unit identifiers: " + text.Why());
    nlohmann::json json = nlohmann::json::parse(*text.text, nullptr, false);
    if (json.is_discarded() || !json.is_object())
        throw AdUnitError(where +
                          "expected a JSON object of placement names to advert unit identifiers");
    std::map<std::string, std::string> ids;
    for (const std::string& name : required) {
        auto it = json.find(name);
        if (it == json.end())
            throw AdUnitError(where + "no advert unit identifier for \"" + name + "\"");
        if (!it->is_string() || it->get<std::string>().empty())
            throw AdUnitError(where + "the advert unit identifier of \"" + name +
                              "\" must be a non-empty text");
        ids[name] = it->get<std::string>();
    }
    return AdUnitIds(std::move(ids));
}

const std::string& AdUnitIds::Get(const std::string& name) const {
    auto it = _ids.find(name);
    if (it == _ids.end()) throw std::out_of_range("no advert unit identifier for \"" + name + "\"");
    return it->second;
}

// When two names share an identifier, the first in the map's sorted order wins.
std::string AdUnitIds::NameOf(const std::string& unitId) const {
    for (const auto& [name, id] : _ids)
        if (id == unitId) return name;
    return unitId;
}

}  // namespace platform
