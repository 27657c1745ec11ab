/*
 * Writes the input to a scratch file, loads it as the advert identifiers and checks either
 * outcome. A refusal must name the file; an accepted file must give every placement the identifier
 * found in the JSON.
 */
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string_view>

#include "entries/FuzzEntries.h"
#include "entries/ScratchFolder.h"
#include "game/adverts/AdvertsTypes.h"
#include "platform/ads/AdUnitIds.h"

namespace fuzz {

void FeedAdvertConfig(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    const auto& folder = ScratchFolder::Fresh("adverts");
    const auto file = folder / "adverts.json";
    // The temporary stream closes at the end of this statement, so the bytes are on file before
    // Load reads them.
    std::ofstream(file, std::ios::binary) << text;
    const auto names = game::AdvertPlacementNames();
    platform::AdUnitIds ids;
    try {
        ids = platform::AdUnitIds::Load(file, names);
    } catch (const platform::AdUnitError& e) {
        // A bad file names itself.
        if (std::string_view(e.what()).rfind(file.string() + ": ", 0) != 0)
            throw Finding(std::string("an advert file error that names no file: ") + e.what());
        return;
    }
    // Every placement has the identifier the file gives it, and it names its placement.
    nlohmann::json doc = nlohmann::json::parse(text);
    for (const auto& name : names) {
        const std::string& id = ids.Get(name);
        if (id.empty() || doc[name] != id) throw Finding("the identifier of " + name + " changed");
        // Compares identifiers, not names, so two placements sharing one identifier still pass.
        if (ids.Get(ids.NameOf(id)) != id) throw Finding("the identifier of " + name + " is lost");
    }
}

}  // namespace fuzz
