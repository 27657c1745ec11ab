#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "game/course/Level.h"
#include "platform/scene/SceneObject.h"

namespace content {

/// Writes live story levels back into their descriptions of the scene file.
/// A level's children are written as instances of its platform template: the
/// name, local position, rotation and scale of each (and `"active": false` for
/// a hidden one), plus, for a platform whose flag does not wear the template's
/// material (the finish platform), a `set` giving the flag its material.
class LevelWriter {
public:
    /// The level's children as prefab instances. A level with children and no
    /// platform template, or a flag that no path inside its platform names,
    /// throws std::runtime_error.
    static nlohmann::ordered_json Children(const game::Level& level);
    /// Replaces the children of the level's description with `Children`.
    static void WriteChildren(nlohmann::ordered_json& description, const game::Level& level);
    /// Writes these authoring fields ("scaleModify", "rangeModify",
    /// "platformCount") of the live level into its Level component's description.
    static void WriteAuthoring(nlohmann::ordered_json& description, const game::Level& level,
                               const std::vector<std::string>& fields);
    /// Writes the object's own active flag into its description.
    static void WriteActive(nlohmann::ordered_json& description,
                            const platform::SceneObject& object);

private:
    static nlohmann::ordered_json Instance(platform::SceneObject& child, const std::string& prefab,
                                           const platform::Material* templateFlag);
    /// The mesh renderer of a platform's flag: the child "Flag" of its first
    /// FlagAnimation, as the layout finds it; null when it has none.
    static platform::MeshRenderer* FlagOf(const platform::SceneObject& platform);
    /// The path from `root` down to `object`, "." for the root itself.
    static std::string PathInside(const platform::SceneObject& root,
                                  const platform::SceneObject& object);
};

}  // namespace content
