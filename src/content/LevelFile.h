#pragma once
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

namespace content {

/// The file of a scene that writes its story levels: the scene file itself, or
/// the part it includes whose objects hold the one with the LevelManager. The
/// authoring commands change its descriptions in memory and save it whole; what
/// they do not touch keeps its content and the order of its keys.
class LevelFile {
public:
    /// Finds and reads the file. A file that cannot be read, is not JSON, or a
    /// scene with no LevelManager written in it or its parts throws LoadError.
    static LevelFile Open(const std::filesystem::path& sceneFile);

    const std::filesystem::path& path() const { return _path; }
    const nlohmann::ordered_json& root() const { return _root; }
    /// The description of the object at a scene path ("/Levels/Level01"). Throws
    /// LoadError when this file does not write that object as one of its own
    /// (it is not here, two objects share a name on the way, or it is or lies
    /// inside a prefab instance).
    nlohmann::ordered_json& ObjectAt(const std::string& scenePath);
    /// Writes the file through a temporary one and a rename; throws std::runtime_error.
    void Save() const;

private:
    LevelFile(std::filesystem::path path, nlohmann::ordered_json root,
              std::map<std::string, std::string> prefabNames)
        : _path(std::move(path)), _root(std::move(root)), _prefabNames(std::move(prefabNames)) {}
    static nlohmann::ordered_json Read(const std::filesystem::path& file);
    /// Prefab -> the name its copies get, over the scene file and its parts.
    static std::map<std::string, std::string> PrefabNames(
        const std::vector<std::pair<std::filesystem::path, nlohmann::ordered_json>>& files);
    /// The name of the object an entry makes ("" when it cannot be told).
    std::string NameOf(const nlohmann::ordered_json& entry) const;
    static bool HoldsLevelManager(const nlohmann::ordered_json& objects);
    /// The one entry of `siblings` (null: none) named `name`, its place put in
    /// `place`; throws LoadError when there is not exactly one.
    nlohmann::ordered_json& OnlyNamed(nlohmann::ordered_json* siblings, const std::string& name,
                                      std::string& place) const;

    std::filesystem::path _path;
    nlohmann::ordered_json _root;
    std::map<std::string, std::string> _prefabNames;
};

}  // namespace content
