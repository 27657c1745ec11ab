/*
 * Builds a copy of a prefab by replaying the plan the document keeps for it or, when there is
 * none, by creating it from the JSON and recording a plan for later copies; fields are set
 * afterwards, and an exception discards the copy and goes on to the caller.
 */
#include "content/JsonPrefab.h"

#include "content/ObjectBuilder.h"
#include "platform/scene/Scene.h"

namespace content {

JsonPrefab::JsonPrefab(std::shared_ptr<const SceneDocument> document, std::string name)
    : _document(std::move(document)), _name(std::move(name)) {}

platform::SceneObject* JsonPrefab::Build(platform::Scene& scene,
                                         platform::SceneObject* parent) const {
    const std::string at = place();
    const BuildPlan* plan = _document->PlanOf(at);
    const nlohmann::json* entry = plan ? nullptr : _document->FindPrefab(_name);
    if (!plan && !entry) _document->Fail(at, "there is no prefab \"" + _name + "\"");
    ObjectBuilder builder(_document, scene, true);
    try {
        platform::SceneObject* root = nullptr;
        if (plan) {
            root = builder.Replay(*plan, parent);
        } else {
            builder.Record();
            root = builder.Create(*entry, at, parent);
        }
        builder.SetFields();
        // Kept only once SetFields has succeeded, so a failed build stores no plan.
        if (!plan) _document->KeepPlan(at, builder.TakePlan());
        return root;
    } catch (...) {
        // Mid-frame: the copy was never woken, so a deferred removal is enough.
        builder.Discard(false);
        throw;
    }
}

}  // namespace content
