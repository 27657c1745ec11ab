#pragma once
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <unordered_map>
#include <vector>

#include "content/AddressIndex.h"
#include "content/BuildPlan.h"
#include "content/JsonFieldSource.h"
#include "content/SceneDocument.h"
#include "platform/scene/Scene.h"

namespace content {

/// Builds object trees from descriptions of a scene file in two passes: first
/// every object and component, then every field, so a reference may point at any
/// object built, before or after the one that holds it. Nothing is woken here;
/// the caller closes the scene's build.
///
/// An entry `{"prefab": "@Name", ...}` is a prefab instance: a fresh copy of the
/// prefab (its relative references resolve inside the copy), then the entry's
/// name, transform and active flag, then its `set` field values.
///
/// A build that records leaves a BuildPlan of what it made; a later build of the
/// same part replays the plan instead of reading the description again.
class ObjectBuilder {
public:
    /// With `prefabCopy`, the first object created is the root of a copy that
    /// relative paths may not leave.
    ObjectBuilder(std::shared_ptr<const SceneDocument> document, platform::Scene& scene,
                  bool prefabCopy);

    /// Pass one: the object at `place` with its components and children, under
    /// `parent` (root when null), field values not yet set.
    platform::SceneObject* Create(const nlohmann::json& entry, const std::string& place,
                                  platform::SceneObject* parent);
    /// Pass one again from the plan a recording build of the same part left:
    /// the same objects and components under `parent`. Returns the first object.
    platform::SceneObject* Replay(const BuildPlan& plan, platform::SceneObject* parent);
    /// Pass two: the fields of every component created so far (or replayed).
    void SetFields();
    /// Records one round of Create calls and SetFields into a plan (ask before Create).
    void Record() { _recording = true; }
    /// The plan of what was made, once SetFields is done.
    BuildPlan TakePlan() { return std::move(_plan); }
    /// Takes away everything built, after a failure: at once (nothing runs yet) or
    /// at the end of the frame (a copy made while the scene runs).
    void Discard(bool immediate);
    /// The objects created directly under the parents handed in, in order.
    const std::vector<platform::SceneObject*>& built() const { return _built; }

private:
    struct Pending {
        platform::Component* component;
        const platform::TypeInfo* type;
        const nlohmann::json* entry;  ///< the component, or the fields of a `set`
        std::string place;
        const platform::SceneObject* copyRoot;  ///< relative paths stay inside it
        bool overrides = false;                 ///< every member is a field, "type" too
    };

    platform::SceneObject* CreateObject(const nlohmann::json& entry, const std::string& place,
                                        platform::SceneObject* parent);
    platform::SceneObject* CreateInstance(const nlohmann::json& entry, const std::string& place,
                                          platform::SceneObject* parent);
    /// The prefab an instance names, checked.
    const nlohmann::json& InstancePrefab(const nlohmann::json& entry,
                                         const std::string& place) const;
    void RenameInstance(platform::SceneObject& root, const nlohmann::json& entry,
                        const std::string& place) const;
    /// Queues the `set` values of an instance after the copy's own fields.
    void QueueOverrides(platform::SceneObject& root, const nlohmann::json& set,
                        const std::string& place);
    void QueueOverride(const platform::SceneObject& root, platform::SceneObject& target,
                       const std::string& typeName, const nlohmann::json& fields,
                       const std::string& place);
    void CheckKeys(const nlohmann::json& entry, const std::string& place) const;
    void SetTransform(platform::SceneObject& object, const nlohmann::json& entry,
                      const std::string& place) const;
    void CreateComponents(platform::SceneObject& object, const nlohmann::json& list,
                          const std::string& place);
    /// Sets the pending component's fields (and, recording, keeps them in the plan,
    /// which takes the place: the pending entry is done with).
    void SetComponentFields(Pending& pending);
    /// Sets one field; returns the setter that took it (null: a button's onClick).
    const BuildPlan::Setter* SetField(const Pending& pending, const std::string& key,
                                      const nlohmann::json& value) const;
    /// Hands the value to its setter (null: a button's onClick list).
    void Apply(platform::Component& component, const BuildPlan::Setter* setter,
               const JsonFieldSource& source) const;
    /// Runs `body`; a failure other than a load error is the value's, refused.
    template <class F>
    static void Refused(const JsonFieldSource& source, F&& body);
    /// The plan's objects and components, before any field is set.
    void RecordObjects();
    void RecordObject(const platform::SceneObject& object, uint32_t parent);
    /// The type pass one made `component` as.
    const platform::TypeInfo* TypeOf(const platform::Component& component);
    /// The plan's record of the fields set on one component, from `first` on.
    void RecordFieldSet(Pending& pending, uint32_t first);
    void SetPlannedFields();
    /// A replayed field, its references kept when they can be.
    void SetReplayedField(platform::Component& component, const BuildPlan::Field& field,
                          KeptPaths& paths, const JsonFieldSource& source, bool inCopy);

    BuildContext _context;
    bool _startsCopy;  // the next object created is the root of a copy
    const platform::SceneObject* _copyRoot = nullptr;
    std::vector<std::string> _instancing;  // prefabs being copied, outermost first
    int _depth = 0;                        // of the object being created below the parent handed in
    std::vector<platform::SceneObject*> _built;
    std::vector<Pending> _pending;

    bool _recording = false;
    BuildPlan _plan;
    AddressIndex<platform::SceneObject, uint32_t> _objectIndex;   // recording
    AddressIndex<platform::Component, uint32_t> _componentIndex;  // recording
    size_t _typeCursor = 0;                                       // recording
    const BuildPlan* _replay = nullptr;
    std::vector<platform::SceneObject*> _replayObjects;  // by the plan's numbers
    std::vector<platform::Component*> _replayComponents;
    bool _replayWholeScene = false;
    std::unordered_map<const platform::SceneObject*, uint32_t>
        _replayNumbers;  // when keeping paths
};

}  // namespace content
