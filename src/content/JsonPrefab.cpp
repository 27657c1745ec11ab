#include "content/JsonPrefab.h"

#include "content/ObjectBuilder.h"
#include "platform/scene/Scene.h"

namespace content {

JsonPrefab::JsonPrefab(std::shared_ptr<const SceneDocument> document, std::string name)
    : _document(std::move(document)), _name(std::move(name)) {}

platform::SceneObject* JsonPrefab::Build(platform::Scene& scene,
                                         platform::SceneObject* parent) const {
    const nlohmann::json* entry = _document->FindPrefab(_name);
    if (!entry) _document->Fail(place(), "there is no prefab \"" + _name + "\"");
    ObjectBuilder builder(_document, scene, true);
    try {
        platform::SceneObject* root = builder.Create(*entry, place(), parent);
        builder.SetFields();
        return root;
    } catch (...) {
        // Mid-frame: the copy was never woken, so a deferred removal is enough.
        builder.Discard(false);
        throw;
    }
}

}  // namespace content
