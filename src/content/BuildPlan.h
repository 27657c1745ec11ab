#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/ReplaySource.h"
#include "platform/scene/TypeInfo.h"

namespace content {

/// What a build of one part of the scene file makes (the scene's settings and
/// objects, or a copy of a prefab), read from the document by PlanReader: every object in
/// creation order with its name, transform, active flag and components, then
/// every field value with the setter that takes it, in the order they are set.
/// Every build (the first, each scene reload, each prefab copy) is a replay of
/// one (ObjectBuilder); the document never changes, so the keys, names, types
/// and field names the reading checked hold for every replay, and the setters
/// run at each, so a value one refuses is a load error then. It points into the
/// document and its registry, which must outlive it.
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

    /// The scene's gravity, when its settings give one (the scene's plan only).
    std::optional<glm::vec3> gravity;
    std::vector<Object> objects;
    std::vector<Component> components;
    std::vector<Field> fields;
    std::vector<FieldSet> fieldSets;
    /// By field, filled in by the replays (a document never changes): where its
    /// references led, when they can only lead there again.
    mutable std::vector<KeptPaths> kept;
};

}  // namespace content
