#include "content/LevelFile.h"

#include <fstream>
#include <sstream>
#include <utility>

#include "content/JsonText.h"
#include "content/LoadError.h"
#include "content/SceneDocument.h"
#include "platform/core/FileText.h"

namespace content {

using nlohmann::ordered_json;

namespace {

/// A string member of an object, or "" when it is absent or not a string.
std::string TextOf(const ordered_json& object, const char* key) {
    auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

LevelFile LevelFile::Open(const std::filesystem::path& sceneFile) {
    std::vector<std::pair<std::filesystem::path, ordered_json>> files;
    // The scene file comes first, so it is chosen over its parts when several hold a LevelManager.
    files.emplace_back(sceneFile, Read(sceneFile));
    const ordered_json& scene = files.front().second;
    if (scene.is_object() && scene.contains("include") && scene["include"].is_array())
        for (const ordered_json& name : scene["include"])
            if (name.is_string())
                files.emplace_back(sceneFile.parent_path() / name.get<std::string>(),
                                   Read(sceneFile.parent_path() / name.get<std::string>()));
    // Has to run before the loop below, which moves the chosen content out of files.
    std::map<std::string, std::string> prefabNames = PrefabNames(files);
    for (auto& [path, content] : files)
        if (content.is_object() && content.contains("objects") &&
            HoldsLevelManager(content["objects"]))
            return LevelFile(path, std::move(content), std::move(prefabNames));
    throw LoadError(sceneFile.string(), "",
                    "no object with a LevelManager is written in this file or the parts it "
                    "includes");
}

// Names written in the descriptions are taken first and then passed on to nameless variants. If
// Base is named "Platform", Mid copies "@Base" and Top copies "@Mid", both end up as "Platform"
// within two rounds; a chain is never longer than the number of variants, so that many rounds are
// enough.
std::map<std::string, std::string> LevelFile::PrefabNames(
    const std::vector<std::pair<std::filesystem::path, ordered_json>>& files) {
    std::map<std::string, std::string> names;
    std::map<std::string, std::string> copies;  // a nameless variant: the prefab it copies
    for (const auto& [path, content] : files) {
        if (!content.is_object() || !content.contains("prefabs")) continue;
        for (const auto& [prefab, description] : content["prefabs"].items()) {
            if (!description.is_object()) continue;
            if (std::string name = TextOf(description, "name"); !name.empty())
                names[prefab] = name;
            else if (std::string other = TextOf(description, "prefab"); !other.empty())
                copies[prefab] = other.substr(1);
        }
    }
    // Each round names the variants of the prefabs named before; a loop stays nameless.
    for (size_t round = 0; round < copies.size(); ++round)
        for (const auto& [variant, copied] : copies)
            if (!names.count(variant) && names.count(copied)) names[variant] = names[copied];
    return names;
}

std::string LevelFile::NameOf(const ordered_json& entry) const {
    if (std::string name = TextOf(entry, "name"); !name.empty()) return name;
    // A nameless instance keeps the name of its prefab's root.
    std::string prefab = TextOf(entry, "prefab");
    // Besides having no name to offer, an empty string would make substr(1) below throw.
    if (prefab.empty()) return {};
    auto it = _prefabNames.find(prefab.substr(1));
    return it == _prefabNames.end() ? std::string() : it->second;
}

ordered_json LevelFile::Read(const std::filesystem::path& file) {
    const platform::FileText text = platform::ReadFileText(file, platform::kMaxDocumentBytes);
    if (!text.text) throw LoadError(file.string(), "", "cannot read the file: " + text.Why());
    try {
        return ordered_json::parse(*text.text);
    } catch (const ordered_json::exception& e) {  // also a number too large for a double
        throw LoadError(file.string(), "", std::string("not valid JSON: ") + e.what());
    }
}

bool LevelFile::HoldsLevelManager(const ordered_json& objects) {
    if (!objects.is_array()) return false;
    for (const ordered_json& object : objects) {
        // Prefab instances are passed over with everything below them, as ObjectAt would refuse to
        // return them too.
        if (!object.is_object() || object.contains("prefab")) continue;
        if (auto list = object.find("components"); list != object.end() && list->is_array())
            for (const ordered_json& component : *list)
                if (component.is_object() && TextOf(component, "type") == "LevelManager")
                    return true;
        // Whatever the value is, the call rejects anything but an array.
        if (auto children = object.find("children"); children != object.end())
            if (HoldsLevelManager(*children)) return true;
    }
    return false;
}

ordered_json& LevelFile::ObjectAt(const std::string& scenePath) {
    auto listOf = [](ordered_json& object, const char* key) -> ordered_json* {
        auto it = object.find(key);
        return it == object.end() ? nullptr : &*it;
    };
    std::string place = "/objects";
    ordered_json* siblings = listOf(_root, "objects");
    ordered_json* found = nullptr;
    std::stringstream names(scenePath.rfind('/', 0) == 0 ? scenePath.substr(1) : scenePath);
    for (std::string name; std::getline(names, name, '/');) {
        // The first name is looked up in the root's objects; each later one steps down into the
        // children of the object found before. For "/Levels/Level01" place might go from
        // "/objects/2" to "/objects/2/children/0".
        if (found) {
            if (found->contains("prefab"))
                throw LoadError(_path.string(), place,
                                scenePath +
                                    " lies inside a prefab instance, which this file "
                                    "does not write out");
            place = SceneDocument::Append(place, "children");
            siblings = listOf(*found, "children");
        }
        found = &OnlyNamed(siblings, name, place);
    }
    // Only a path without names, such as "" or "/", gets here with nothing found, since OnlyNamed
    // throws on a name it cannot match.
    if (!found) throw LoadError(_path.string(), "", "no object at the path \"" + scenePath + "\"");
    if (found->contains("prefab"))
        throw LoadError(_path.string(), place,
                        scenePath + " is a prefab instance, whose children are the prefab's");
    return *found;
}

ordered_json& LevelFile::OnlyNamed(ordered_json* siblings, const std::string& name,
                                   std::string& place) const {
    ordered_json* found = nullptr;
    std::string at;
    if (siblings && siblings->is_array()) {
        for (size_t i = 0; i < siblings->size(); ++i) {
            ordered_json& entry = (*siblings)[i];
            if (!entry.is_object() || NameOf(entry) != name) continue;
            // The search goes on past the first match so that a duplicate name is reported rather
            // than the first entry taken.
            if (found)
                throw LoadError(_path.string(), place,
                                "more than one object named \"" + name + "\" here");
            found = &entry;
            at = SceneDocument::Append(place, std::to_string(i));
        }
    }
    if (!found)
        throw LoadError(_path.string(), place, "no object named \"" + name + "\" is written here");
    // Changed only on success, so both errors above name the list that was searched.
    place = at;
    return *found;
}

void LevelFile::Save() const {
    JsonText::WriteAtomically(_path, JsonText::Format(_root));
}

}  // namespace content
