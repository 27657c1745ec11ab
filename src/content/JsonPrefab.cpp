#include "content/JsonPrefab.h"

#include <optional>

#include "content/ObjectBuilder.h"
#include "content/PlanReader.h"
#include "platform/scene/Scene.h"

namespace content {

JsonPrefab::JsonPrefab(std::shared_ptr<const SceneDocument> document, std::string name)
    : _document(std::move(document)), _name(std::move(name)) {}

platform::SceneObject* JsonPrefab::Build(platform::Scene& scene,
                                         platform::SceneObject* parent) const {
    const std::string at = place();
    const BuildPlan* kept = _document->PlanOf(at);
    std::optional<BuildPlan> read;  // kept once a copy of it built
    if (!kept) read = PlanReader::PrefabCopy(_document, _name);
    ObjectBuilder builder(_document, scene);
    try {
        platform::SceneObject* root = builder.Build(kept ? *kept : *read, parent);
        if (read) _document->KeepPlan(at, std::move(*read));
        return root;
    } catch (...) {
        // Mid-frame: the copy was never woken, so a deferred removal is enough.
        builder.Discard(false);
        throw;
    }
}

}  // namespace content
