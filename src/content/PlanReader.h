#pragma once
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "content/BuildPlan.h"
#include "content/JsonFieldSource.h"
#include "content/SceneDocument.h"

namespace content {

/// Reads one part of a scene file into the plan of its build and checks it on
/// the way: a key, a name, a component type, a transform, a prefab instance or a
/// field no type has that is amiss throws LoadError naming its place. It makes
/// no object and sets no field; every build replays what it read (ObjectBuilder).
///
/// An entry `{"prefab": "@Name", ...}` is a prefab instance: the prefab's objects
/// read as a copy (its relative references resolve inside the copy), then the
/// entry's name, transform and active flag, then its `set` field values, which
/// come after the copy's own.
class PlanReader {
public:
    /// The plan of the scene's settings and objects ("/settings", "/objects").
    static BuildPlan SceneObjects(std::shared_ptr<const SceneDocument> document);
    /// The plan of one copy of the prefab `name`, whose first object is the copy's root.
    static BuildPlan PrefabCopy(std::shared_ptr<const SceneDocument> document,
                                const std::string& name);

private:
    /// A component's fields, or an instance's "set" values for one, still to read.
    struct Pending {
        uint32_t component;
        const platform::TypeInfo* type;
        const nlohmann::json* entry;  ///< the component, or the fields of a `set`
        std::string place;
        uint32_t copyRoot;       ///< relative paths stay inside it
        bool overrides = false;  ///< every member is a field, "type" too
    };

    PlanReader(std::shared_ptr<const SceneDocument> document, bool prefabCopy);

    void ReadSettings();
    /// Pass one: the object at `place` with its components and children, under
    /// `parent` (kNone: a top object of the part). Returns its number.
    uint32_t Read(const nlohmann::json& entry, const std::string& place, uint32_t parent);
    uint32_t ReadObject(const nlohmann::json& entry, const std::string& place, uint32_t parent);
    uint32_t ReadInstance(const nlohmann::json& entry, const std::string& place, uint32_t parent);
    /// The prefab an instance names, checked.
    const nlohmann::json& InstancePrefab(const nlohmann::json& entry,
                                         const std::string& place) const;
    void RenameInstance(uint32_t root, const nlohmann::json& entry, const std::string& place);
    /// Queues the `set` values of an instance after the copy's own fields.
    void ReadOverrides(uint32_t root, const nlohmann::json& set, const std::string& place);
    void ReadOverride(uint32_t root, uint32_t target, const std::string& typeName,
                      const nlohmann::json& fields, const std::string& place);
    void CheckKeys(const nlohmann::json& entry, const std::string& place) const;
    void ReadTransform(uint32_t object, const nlohmann::json& entry, const std::string& place);
    void ReadComponents(uint32_t object, const nlohmann::json& list, const std::string& place);
    /// Pass two: the setters of every component's fields, in the order pass one met them.
    void ReadFields();
    void ReadFieldSet(Pending& pending);
    /// The setter of one field (null: a button's "onClick"); a field the type
    /// does not have is a load error.
    const BuildPlan::Setter* SetterOf(const Pending& pending, const std::string& key) const;

    BuildContext _context;  // the document, for the transforms' values
    bool _startsCopy;       // the next object read is the root of a copy
    uint32_t _copyRoot = BuildPlan::kNone;
    std::vector<std::string> _instancing;  // prefabs being copied, outermost first
    std::vector<Pending> _pending;
    BuildPlan _plan;
    // By object: its first component's number (an object's components are read
    // together, before its children).
    std::vector<uint32_t> _firstComponents;
};

}  // namespace content
