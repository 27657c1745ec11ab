#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "content/ReplaySource.h"
#include "platform/scene/TypeInfo.h"

namespace content {

/// What one successful build of a part of the scene file made (the scene's
/// objects, or a copy of a prefab), kept so the next build of that part (a scene
/// reload, the next copy) makes it again without reading the description afresh:
/// every object in creation order with its name, transform, active flag and
/// components, then every field value with the setter that takes it, in the
/// order they were set. The document never changes, so the keys, names, types
/// and field names checked once hold; the setters still run at every build, so a
/// value one refuses is still a load error. It points into the document and its
/// registry, which must outlive it.
struct BuildPlan {
    using Setter = platform::FieldSetter;
    /// No object: the parent the build is given, or no copy root.
    static constexpr uint32_t kNone = UINT32_MAX;

    struct Object {
        std::string name;
        uint32_t parent;  ///< an earlier object, or kNone
        glm::vec3 position;
        glm::quat rotation;
        glm::vec3 scale;
        bool active;
        uint32_t children;
        uint32_t components;  ///< how many of the next components sit on it
    };
    struct Component {
        const platform::TypeInfo* type;
        int startOrder;
    };
    struct Field {
        std::string_view key;  ///< a key of the document
        const nlohmann::json* value;
        const Setter* setter;  ///< null for a button's "onClick"
    };
    /// The fields set on one component in one go: its own, or a prefab
    /// instance's "set" values for it.
    struct FieldSet {
        uint32_t component;
        const platform::TypeInfo* type;
        std::string place;  ///< of the component's entry, for messages
        uint32_t copyRoot;  ///< relative paths stay inside it
        uint32_t firstField;
        uint32_t fieldCount;
    };

    std::vector<Object> objects;
    std::vector<Component> components;
    std::vector<Field> fields;
    std::vector<FieldSet> fieldSets;
    /// By field, filled in by the replays (a document never changes): where its
    /// references led, when they can only lead there again.
    mutable std::vector<KeptPaths> kept;
};

}  // namespace content
