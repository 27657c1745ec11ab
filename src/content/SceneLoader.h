#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "content/ComponentRegistry.h"
#include "content/SceneDocument.h"
#include "platform/runtime/Engine.h"
#include "platform/scene/Scene.h"

namespace content {

/// Builds the scene from a scene file. The format (see assets/README.md):
///
///   { "settings": { "gravity": [0, -9.81, 0] },
///     "objects": [ { "name": "Ball", "active": true, "position": [0, 6, 0],
///                    "rotation": [0, 0, 0],          // Euler angles, degrees
///                    "scale": [1, 1, 1],
///                    "components": [ { "type": "Rigidbody", "mass": 1 },
///                                    { "type": "Ball", "speed": 1, "_rigidbody": "." } ],
///                    "children": [ ... ] } ],
///     "prefabs": { "Platform": { <one object as above> } } }
///
/// Every member of a component but "type" is a field of that type, by the name
/// the code uses. A reference is a path: "/Root/Child" from the scene root, "."
/// the holding object, "Child/Grandchild" or "../Sibling" relative to it (inside
/// a prefab: inside the new copy); "@Name" is a prefab; null is no reference.
/// Buttons take "onClick": ["Type.Operation", ...].
///
/// The file is read and parsed once. A build reads the part it makes into a plan
/// (PlanReader: every fault of the description shows there) and replays the plan
/// (ObjectBuilder: the objects, components and field values); a successful build
/// keeps its plan in the document, so each reload replays it without reading
/// again (see BuildPlan). A fault throws LoadError naming the file, the JSON
/// pointer and what was expected, and leaves the scene empty.
class SceneLoader {
public:
    /// Reads and parses the file; a missing file or bad JSON throws LoadError.
    static SceneLoader FromFile(
        const std::filesystem::path& file,
        std::shared_ptr<const ComponentRegistry> registry = ComponentRegistry::Game());
    /// Parses text; `name` stands for the file in messages.
    static SceneLoader FromText(
        const std::string& text, const std::string& name,
        std::shared_ptr<const ComponentRegistry> registry = ComponentRegistry::Game());

    /// Builds the scene's objects into `scene` and closes the build, so Awake and
    /// OnEnable run in hierarchy order. At the first build every prefab is also
    /// test-built once, so a fault in a template shows then rather than at its
    /// first copy.
    void Build(platform::Scene& scene) const;
    /// Makes this the engine's scene builder and builds the first scene now. On a
    /// LoadError the engine is left with an empty scene and no builder.
    void LoadInto(platform::Engine& engine) const;
    /// A builder for Engine::SetSceneBuilder (it shares the parsed document).
    platform::Engine::SceneBuilder Builder() const;

    const SceneDocument& document() const { return *_document; }

private:
    explicit SceneLoader(std::shared_ptr<const SceneDocument> document)
        : _document(std::move(document)), _prefabsChecked(std::make_shared<bool>(false)) {}
    void CheckPrefabs(platform::Scene& scene) const;

    std::shared_ptr<const SceneDocument> _document;
    // The document never changes, so its prefabs are test-built at the first build
    // only, not at every scene reload; copies of the loader share the flag.
    std::shared_ptr<bool> _prefabsChecked;
};

}  // namespace content
