/*
 * Turns an "onClick" value into click handlers in two stages. At load, Bind splits the value into
 * entries and BindOne resolves each name to a type and a call, so a bad name fails there. At each
 * tap the handler asks FindInstance for the component, which walks the scene with FindIn, and runs
 * the call on it.
 */
#include "content/ButtonBinding.h"

#include <functional>

#include "content/ComponentRegistry.h"
#include "content/JsonFieldSource.h"
#include "platform/core/Ref.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"

namespace content {

using platform::Component;
using platform::SceneObject;

namespace {

// Searches depth first: an object's own components come before its children's, and an earlier
// child's whole subtree before the next child.
Component* FindIn(const SceneObject& object, const std::string& typeName, bool active) {
    // The active pass skips whole inactive subtrees; going away counts as gone.
    if (object.destroyPending() || (active && !object.activeSelf())) return nullptr;
    for (const auto& c : object.components())
        if (typeName == c->TypeName() && (!active || c->enabled())) return c.get();
    for (const auto& child : object.children())
        if (Component* found = FindIn(*child, typeName, active)) return found;
    return nullptr;
}

}  // namespace

void ButtonBinding::Bind(platform::Button& button, const JsonFieldSource& value,
                         const ComponentRegistry& registry) {
    // A lone string is treated as one entry; an empty array adds no handler.
    if (value.value().is_string()) return BindOne(button, value, registry);
    if (!value.IsArray()) value.Fail("an operation \"Type.Operation\" or an array of them");
    for (size_t i = 0; i < value.Size(); ++i)
        BindOne(button, static_cast<const JsonFieldSource&>(*value.At(i)), registry);
}

void ButtonBinding::BindOne(platform::Button& button, const JsonFieldSource& entry,
                            const ComponentRegistry& registry) {
    std::string name = entry.AsString();
    ComponentRegistry::Operation op = registry.FindOperation(name);
    // No type means that the name has no dot or its type is unknown. A known type with an unknown
    // operation goes on to the next check, which lists the valid names.
    if (!op.type) entry.Fail("an operation \"Type.Operation\" of a known component type");
    if (!op.call) {
        std::string known;
        for (const auto& [opName, call] : op.type->operations)
            known += (known.empty() ? "" : ", ") + opName;
        entry.Fail("an operation of " + op.type->name +
                   (known.empty() ? " (it has none)" : " (its operations: " + known + ")"));
    }
    std::string typeName = op.type->name;
    // Copied, so the handler keeps no pointer into the registry.
    platform::OperationCall call = *op.call;
    platform::Button* self = &button;  // the handler lives in the button's own list
    button.onClick.Add(
        [self, typeName, name, call] {
            Component* target = FindInstance(self->scene(), typeName);
            if (!target)
                throw platform::MissingReference("onClick " + name + ": there is no " + typeName +
                                                 " in the scene");
            call(*target);
        },
        self);
}

Component* ButtonBinding::FindInstance(const platform::Scene& scene, const std::string& typeName) {
    // The active pass covers every root before the inactive one starts, so an active match under
    // the last root beats an inactive one under the first.
    for (bool active : {true, false})
        for (const auto& root : scene.roots())
            if (Component* found = FindIn(*root, typeName, active)) return found;
    return nullptr;
}

}  // namespace content
