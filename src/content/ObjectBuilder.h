#pragma once
#include <memory>
#include <unordered_map>
#include <vector>

#include "content/BuildPlan.h"
#include "content/JsonFieldSource.h"
#include "content/SceneDocument.h"
#include "platform/scene/Scene.h"

namespace content {

/// Builds the objects of a BuildPlan: the one place where a scene's objects and
/// components are made and their fields set, for the scene's first build, each
/// reload and each prefab copy alike. In two passes: first every object and
/// component, then every field, so a reference may point at any object built,
/// before or after the one that holds it. Nothing is woken here; the caller
/// closes the scene's build.
class ObjectBuilder {
public:
    ObjectBuilder(std::shared_ptr<const SceneDocument> document, platform::Scene& scene);

    /// Sets the scene's settings the plan gives, makes the plan's objects under
    /// `parent` (root when null) and sets their fields; returns the first object (null for an empty
    /// plan). A value a setter refuses throws LoadError naming its place; the caller discards what
    /// was built.
    platform::SceneObject* Build(const BuildPlan& plan, platform::SceneObject* parent);
    /// Takes away everything built, after a failure: at once (nothing runs yet) or
    /// at the end of the frame (a copy made while the scene runs).
    void Discard(bool immediate);
    /// The objects created directly under the parent handed in, in order.
    const std::vector<platform::SceneObject*>& built() const { return _built; }

private:
    /// Pass one: the same objects and components under `parent`.
    void CreateObjects(const BuildPlan& plan, platform::SceneObject* parent);
    /// Pass two: the fields of every component created.
    void SetFields(const BuildPlan& plan);
    /// One field, its references kept when they can be.
    void SetField(platform::Component& component, const BuildPlan::Field& field, KeptPaths& paths,
                  const JsonFieldSource& source, bool inCopy);
    /// Hands the value to its setter (null: a button's onClick list).
    void Apply(platform::Component& component, const BuildPlan::Setter* setter,
               const JsonFieldSource& source) const;
    /// Runs `body`; a failure other than a load error is the value's, refused.
    template <class F>
    static void Refused(const JsonFieldSource& source, F&& body);

    std::shared_ptr<const SceneDocument> _document;
    platform::Scene& _scene;
    std::vector<platform::SceneObject*> _built;
    std::vector<platform::SceneObject*> _objects;  // by the plan's numbers
    std::vector<platform::Component*> _components;
    bool _wholeScene = false;
    std::unordered_map<const platform::SceneObject*, uint32_t> _numbers;  // when keeping paths
};

}  // namespace content
