#include "content/ObjectBuilder.h"

#include <array>
#include <string_view>

#include "content/ButtonBinding.h"
#include "content/LoadError.h"
#include "content/StartupOrder.h"
#include "platform/ui/Button.h"

namespace content {

using nlohmann::json;
using platform::SceneObject;

namespace {

constexpr std::array<std::string_view, 7> kObjectKeys{"name",  "active",     "position", "rotation",
                                                      "scale", "components", "children"};

const json* MemberOf(const json& spec, const char* key) {
    auto it = spec.find(key);
    return it == spec.end() ? nullptr : &*it;
}

}  // namespace

ObjectBuilder::ObjectBuilder(std::shared_ptr<const SceneDocument> document, platform::Scene& scene,
                             bool prefabCopy)
    : _context{std::move(document), &scene, nullptr}, _prefabCopy(prefabCopy) {}

SceneObject* ObjectBuilder::Create(const json& spec, const std::string& place,
                                   SceneObject* parent) {
    const SceneDocument& document = *_context.document;
    if (!spec.is_object()) document.Expected(place, "an object", &spec);
    CheckKeys(spec, place);
    const json* name = MemberOf(spec, "name");
    if (!name) document.Fail(place, "expected an object with a \"name\"");
    if (!name->is_string() || name->get<std::string>().empty())
        document.Expected(SceneDocument::Append(place, "name"), "a name (a non-empty string)",
                          name);
    if (name->get<std::string>().find('/') != std::string::npos)
        document.Expected(SceneDocument::Append(place, "name"), "a name without \"/\"", name);

    SceneObject* object = _context.scene->CreateObject(name->get<std::string>(), parent);
    if (_depth == 0) _built.push_back(object);
    if (_prefabCopy && !_context.copyRoot) _context.copyRoot = object;

    SetTransform(*object, spec, place);
    if (const json* list = MemberOf(spec, "components"))
        CreateComponents(*object, *list, SceneDocument::Append(place, "components"));
    if (const json* children = MemberOf(spec, "children")) {
        std::string at = SceneDocument::Append(place, "children");
        if (!children->is_array()) document.Expected(at, "an array of objects", children);
        ++_depth;
        for (size_t i = 0; i < children->size(); ++i)
            Create((*children)[i], SceneDocument::Append(at, std::to_string(i)), object);
        --_depth;
    }
    return object;
}

void ObjectBuilder::CheckKeys(const json& spec, const std::string& place) const {
    for (const auto& item : spec.items()) {
        bool known = false;
        for (std::string_view key : kObjectKeys) known = known || key == item.key();
        if (!known)
            _context.document->Fail(
                SceneDocument::Append(place, item.key()),
                "unknown key of an object (expected name, active, position, rotation, "
                "scale, components or children)");
    }
}

void ObjectBuilder::SetTransform(SceneObject& object, const json& spec,
                                 const std::string& place) const {
    auto source = [&](const char* key) {
        return JsonFieldSource(_context, &object, spec[key], SceneDocument::Append(place, key));
    };
    if (spec.contains("position"))
        object.localPosition = platform::FieldReader<glm::vec3>::Read(source("position"));
    if (spec.contains("rotation"))
        object.localRotation = platform::FieldReader<glm::quat>::Read(source("rotation"));
    if (spec.contains("scale"))
        object.localScale = platform::FieldReader<glm::vec3>::Read(source("scale"));
    if (spec.contains("active")) object.SetActive(source("active").AsBool());
}

void ObjectBuilder::CreateComponents(SceneObject& object, const json& list,
                                     const std::string& place) {
    const SceneDocument& document = *_context.document;
    if (!list.is_array()) document.Expected(place, "an array of components", &list);
    for (size_t i = 0; i < list.size(); ++i) {
        std::string at = SceneDocument::Append(place, std::to_string(i));
        const json& spec = list[i];
        if (!spec.is_object())
            document.Expected(at, "a component (an object with a \"type\")", &spec);
        const json* type = MemberOf(spec, "type");
        if (!type) document.Fail(at, "expected a component with a \"type\"");
        const platform::TypeInfo* info =
            type->is_string() ? document.registry().Find(type->get<std::string>()) : nullptr;
        if (!info) document.Expected(SceneDocument::Append(at, "type"), "a component type", type);
        platform::Component* component = info->create(object);
        StartupOrder::Apply(*component);
        _pending.push_back({component, info, &spec, at});
    }
}

void ObjectBuilder::SetFields() {
    for (const Pending& pending : _pending) SetComponentFields(pending);
    _pending.clear();
}

void ObjectBuilder::SetComponentFields(const Pending& pending) const {
    for (const auto& item : pending.spec->items()) {
        if (item.key() == "type") continue;
        SetField(pending, item.key(), item.value());
    }
}

void ObjectBuilder::SetField(const Pending& pending, const std::string& key,
                             const json& value) const {
    JsonFieldSource source(_context, &pending.component->object(), value,
                           SceneDocument::Append(pending.place, key));
    if (key == "onClick" && pending.type->name == platform::Button::kTypeName) {
        ButtonBinding::Bind(static_cast<platform::Button&>(*pending.component), source,
                            _context.document->registry());
        return;
    }
    auto field = pending.type->fields.find(key);
    if (field == pending.type->fields.end()) {
        std::string known;
        for (const auto& [name, setter] : pending.type->fields)
            known += (known.empty() ? "" : ", ") + name;
        source.FailWith("unknown field of " + pending.type->name +
                        (known.empty() ? " (it has no fields)" : " (its fields: " + known + ")"));
    }
    try {
        field->second(*pending.component, source);
    } catch (const LoadError&) {
        throw;
    } catch (const std::exception& e) {
        // A setter that checks its value (a range, a name) speaks for itself.
        source.FailWith(std::string("the value was refused: ") + e.what());
    }
}

void ObjectBuilder::Discard(bool immediate) {
    for (auto it = _built.rbegin(); it != _built.rend(); ++it) {
        if (immediate) {
            _context.scene->DestroyImmediate(*it);
        } else {
            (*it)->SetActive(false);  // out of every lookup until it goes
            _context.scene->Destroy(*it);
        }
    }
    _built.clear();
    _pending.clear();
}

}  // namespace content
