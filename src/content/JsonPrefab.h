#pragma once
#include <memory>
#include <string>

#include "content/SceneDocument.h"
#include "platform/scene/Prefab.h"

namespace content {

/// A prefab of a scene file: builds fresh copies from the parsed document in
/// memory. Relative references inside it resolve inside each new copy.
class JsonPrefab : public platform::PrefabSource {
public:
    JsonPrefab(std::shared_ptr<const SceneDocument> document, std::string name);

    /// Builds a copy under `parent`; a content fault throws LoadError and leaves
    /// nothing of the copy in the scene (it is removed at the end of the frame).
    platform::SceneObject* Build(platform::Scene& scene,
                                 platform::SceneObject* parent) const override;
    const std::string& name() const override { return _name; }
    /// The JSON pointer of the prefab's description.
    std::string place() const { return SceneDocument::Append("/prefabs", _name); }

private:
    std::shared_ptr<const SceneDocument> _document;
    std::string _name;
};

}  // namespace content
