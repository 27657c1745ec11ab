#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "content/BuildPlan.h"
#include "content/ComponentRegistry.h"

namespace content {

/// A scene file parsed once and kept in memory with the registry that reads it.
/// Scene reloads and prefab copies build from it, so nothing re-reads the file.
class SceneDocument {
public:
    /// Reads and parses a file; a missing or unreadable file or bad JSON throws LoadError.
    static std::shared_ptr<const SceneDocument> Read(
        const std::filesystem::path& file, std::shared_ptr<const ComponentRegistry> registry);
    /// Parses text; `file` names it in messages.
    static std::shared_ptr<const SceneDocument> Parse(
        const std::string& text, const std::string& file,
        std::shared_ptr<const ComponentRegistry> registry);

    const std::string& file() const { return _file; }
    const nlohmann::json& root() const { return _root; }
    const ComponentRegistry& registry() const { return *_registry; }
    /// The description of a prefab, or null when there is none of that name.
    const nlohmann::json* FindPrefab(const std::string& name) const;

    /// The plan a successful build of the part at `place` left ("/objects" for the
    /// scene's objects, a prefab's place for a copy of it), or null before one.
    const BuildPlan* PlanOf(std::string_view place) const;
    /// Keeps a successful build's plan of the part at `place` for the builds after it.
    void KeepPlan(std::string_view place, BuildPlan plan) const;

    /// Throws LoadError at `place` with "expected <expected>, got <value>".
    [[noreturn]] void Expected(const std::string& place, const std::string& expected,
                               const nlohmann::json* value) const;
    /// Throws LoadError at `place` with a message of its own.
    [[noreturn]] void Fail(const std::string& place, const std::string& what) const;

    /// A JSON value as a message shows it: short, on one line.
    static std::string Describe(const nlohmann::json* value);
    /// `place` + "/" + key, with the key escaped as JSON pointers need.
    static std::string Append(std::string_view place, std::string_view key);

private:
    SceneDocument(std::string file, nlohmann::json root,
                  std::shared_ptr<const ComponentRegistry> registry);
    void CheckTopLevel() const;

    std::string _file;
    nlohmann::json _root;
    std::shared_ptr<const ComponentRegistry> _registry;
    // What builds learnt of the document, which they never change: kept with it,
    // and gone with it (a new file is a new document with no plans).
    mutable std::map<std::string, BuildPlan, std::less<>> _plans;
};

}  // namespace content
