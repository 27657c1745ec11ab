#pragma once
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "content/JsonFieldSource.h"
#include "content/SceneDocument.h"
#include "platform/scene/Scene.h"

namespace content {

/// Builds object trees from descriptions of a scene file in two passes: first
/// every object and component, then every field, so a reference may point at any
/// object built, before or after the one that holds it. Nothing is woken here;
/// the caller closes the scene's build.
class ObjectBuilder {
public:
    /// With `prefabCopy`, the first object created is the root of a copy that
    /// relative paths may not leave.
    ObjectBuilder(std::shared_ptr<const SceneDocument> document, platform::Scene& scene,
                  bool prefabCopy);

    /// Pass one: the object at `place` with its components and children, under
    /// `parent` (root when null), field values not yet set.
    platform::SceneObject* Create(const nlohmann::json& spec, const std::string& place,
                                  platform::SceneObject* parent);
    /// Pass two: the fields of every component created so far.
    void SetFields();
    /// Takes away everything built, after a failure: at once (nothing runs yet) or
    /// at the end of the frame (a copy made while the scene runs).
    void Discard(bool immediate);
    /// The objects created directly under the parents handed in, in order.
    const std::vector<platform::SceneObject*>& built() const { return _built; }

private:
    struct Pending {
        platform::Component* component;
        const platform::TypeInfo* type;
        const nlohmann::json* spec;
        std::string place;
    };

    void CheckKeys(const nlohmann::json& spec, const std::string& place) const;
    void SetTransform(platform::SceneObject& object, const nlohmann::json& spec,
                      const std::string& place) const;
    void CreateComponents(platform::SceneObject& object, const nlohmann::json& list,
                          const std::string& place);
    void SetComponentFields(const Pending& pending) const;
    void SetField(const Pending& pending, const std::string& key,
                  const nlohmann::json& value) const;

    BuildContext _context;
    bool _prefabCopy;
    int _depth = 0;  // of the object being created below the parent handed in
    std::vector<platform::SceneObject*> _built;
    std::vector<Pending> _pending;
};

}  // namespace content
