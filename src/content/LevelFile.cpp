#include "content/LevelFile.h"

#include <fstream>
#include <sstream>

#include "content/JsonText.h"
#include "content/LoadError.h"
#include "content/SceneDocument.h"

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
    ordered_json scene = Read(sceneFile);
    auto holds = [](const ordered_json& file) {
        return file.is_object() && file.contains("objects") && HoldsLevelManager(file["objects"]);
    };
    if (holds(scene)) return LevelFile(sceneFile, std::move(scene));
    if (scene.is_object() && scene.contains("include") && scene["include"].is_array()) {
        for (const ordered_json& name : scene["include"]) {
            if (!name.is_string()) continue;
            std::filesystem::path part = sceneFile.parent_path() / name.get<std::string>();
            ordered_json content = Read(part);
            if (holds(content)) return LevelFile(part, std::move(content));
        }
    }
    throw LoadError(sceneFile.string(), "",
                    "no object with a LevelManager is written in this file or the parts it "
                    "includes");
}

ordered_json LevelFile::Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw LoadError(file.string(), "", "cannot read the file");
    std::ostringstream text;
    text << in.rdbuf();
    try {
        return ordered_json::parse(text.str());
    } catch (const ordered_json::parse_error& e) {
        throw LoadError(file.string(), "", std::string("not valid JSON: ") + e.what());
    }
}

bool LevelFile::HoldsLevelManager(const ordered_json& objects) {
    if (!objects.is_array()) return false;
    for (const ordered_json& object : objects) {
        if (!object.is_object() || object.contains("prefab")) continue;
        if (auto list = object.find("components"); list != object.end() && list->is_array())
            for (const ordered_json& component : *list)
                if (component.is_object() && TextOf(component, "type") == "LevelManager")
                    return true;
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
            if (!entry.is_object() || TextOf(entry, "name") != name) continue;
            if (found)
                throw LoadError(_path.string(), place,
                                "more than one object named \"" + name + "\" here");
            found = &entry;
            at = SceneDocument::Append(place, std::to_string(i));
        }
    }
    if (!found)
        throw LoadError(_path.string(), place, "no object named \"" + name + "\" is written here");
    place = at;
    return *found;
}

void LevelFile::Save() const {
    JsonText::WriteAtomically(_path, JsonText::Format(_root));
}

}  // namespace content
