/*
 * Writes the state of live level objects back into their JSON descriptions, changing them in
 * memory only. Children are written as instances of the level's platformTemplate, with a flag
 * material added where it differs from the template's. Authoring fields go into the existing Level
 * component, and the active state goes into the object's own description. A level that cannot be
 * written this way throws std::runtime_error.
 */
#include "content/LevelWriter.h"

#include <memory>
#include <optional>
#include <stdexcept>

#include "content/ObjectPath.h"
#include "content/ValueWriter.h"
#include "game/scenery/FlagAnimation.h"
#include "platform/scene/Scene.h"

namespace content {

using nlohmann::ordered_json;
using platform::SceneObject;

namespace {

// Compares exactly, so even a tiny change of colour or shininess counts as another material.
bool SameMaterial(const platform::Material& a, const platform::Material& b) {
    return a.name == b.name && a.color == b.color && a.shininess == b.shininess;
}

}  // namespace

ordered_json LevelWriter::Children(const game::Level& level) {
    SceneObject& object = level.object();
    ordered_json children = ordered_json::array();
    // Returns before the template check, as a level without children needs no platformTemplate.
    if (object.ChildCount() == 0) return children;
    if (!level.platformTemplate.valid())
        throw std::runtime_error(object.Path() +
                                 " has children but no platformTemplate to write them as");
    // A throw-away copy of the template tells which flags wear a material of
    // their own.
    platform::Scene& scene = level.scene();
    SceneObject* sample = level.platformTemplate.Instantiate(scene, glm::vec3(0.0f));
    std::optional<platform::Material> templateFlag;
    // The material is copied by value, because the renderer goes away with the sample on the next
    // line.
    if (platform::MeshRenderer* flag = FlagOf(*sample)) templateFlag = flag->material;
    scene.DestroyImmediate(sample);
    for (const auto& child : object.children())
        children.push_back(Instance(*child, level.platformTemplate.name(),
                                    templateFlag ? &*templateFlag : nullptr));
    return children;
}

ordered_json LevelWriter::Instance(SceneObject& child, const std::string& prefab,
                                   const platform::Material* templateFlag) {
    ordered_json out = ordered_json::object();
    out["prefab"] = "@" + prefab;
    out["name"] = child.name();
    out["position"] = ValueWriter::Vector(child.localPosition);
    out["rotation"] = ValueWriter::Rotation(child.localRotation);
    out["scale"] = ValueWriter::Vector(child.localScale);
    if (!child.activeSelf()) out["active"] = false;
    platform::MeshRenderer* flag = FlagOf(child);
    // Without a flag on either side nothing is compared and no material is written for the child.
    if (flag && templateFlag && !SameMaterial(flag->material, *templateFlag)) {
        std::string path = PathInside(child, flag->object());
        std::string why;
        // The path must lead back to this flag alone, or the file would not load.
        if (ObjectPath::Resolve(child.scene(), &child, &child, path, why) != &flag->object())
            throw std::runtime_error("the flag of " + child.Path() +
                                     " cannot be named by a path inside it (" + why + ")");
        // operator[] makes the missing levels, so a flag at "Pole/Flag" gets its material under
        // "set", "Pole/Flag", "MeshRenderer".
        out["set"][path]["MeshRenderer"]["material"] = ValueWriter::Material(flag->material);
    }
    return out;
}

// The flag is the child named "Flag" of the object that carries the FlagAnimation; null comes back
// when any step finds nothing.
platform::MeshRenderer* LevelWriter::FlagOf(const SceneObject& platform) {
    auto* holder = platform.GetComponentInChildren<game::FlagAnimation>(true);
    SceneObject* cloth = holder ? holder->object().FindChild("Flag") : nullptr;
    return cloth ? cloth->GetComponent<platform::MeshRenderer>() : nullptr;
}

// Walks up from object and puts each name in front until it meets root, whose name is left out:
// Flag under Pole under root gives "Pole/Flag", and root itself gives ".".
std::string LevelWriter::PathInside(const SceneObject& root, const SceneObject& object) {
    std::string path;
    for (const SceneObject* at = &object; at && at != &root; at = at->parent())
        path = path.empty() ? at->name() : at->name() + "/" + path;
    return path.empty() ? "." : path;
}

void LevelWriter::WriteChildren(ordered_json& description, const game::Level& level) {
    description["children"] = Children(level);
}

void LevelWriter::WriteAuthoring(ordered_json& description, const game::Level& level,
                                 const std::vector<std::string>& fields) {
    ordered_json* component = nullptr;
    if (auto list = description.find("components"); list != description.end() && list->is_array())
        for (ordered_json& entry : *list)
            if (entry.is_object() && entry.contains("type") && entry["type"] == "Level")
                component = &entry;
    if (!component)
        throw std::runtime_error(level.object().Path() +
                                 ": its Level component is not written in this file");
    // Only the fields named by the caller change; a name outside these three is a programming
    // fault, hence std::logic_error.
    for (const std::string& field : fields) {
        if (field == "scaleModify")
            (*component)[field] = ValueWriter::Number(level.scaleModify);
        else if (field == "rangeModify")
            (*component)[field] = level.rangeModify;
        else if (field == "platformCount")
            (*component)[field] = level.platformCount;
        else
            throw std::logic_error("not an authoring field of a level: " + field);
    }
}

void LevelWriter::WriteActive(ordered_json& description, const SceneObject& object) {
    // Assigning to a key that exists keeps its position.
    if (description.contains("active")) {
        description["active"] = object.activeSelf();
        return;
    }
    // A new flag goes where a reader looks for it: right after the name.
    ordered_json placed = ordered_json::object();
    // ordered_json appends new keys at the end, so the object is rebuilt: name, position becomes
    // name, active, position.
    for (auto it = description.begin(); it != description.end(); ++it) {
        placed[it.key()] = *it;
        if (it.key() == "name") placed["active"] = object.activeSelf();
    }
    // Without a name the flag goes last.
    if (!placed.contains("active")) placed["active"] = object.activeSelf();
    description = std::move(placed);
}

}  // namespace content
