#include "content/PlanReader.h"

#include <array>
#include <string_view>

#include "content/ObjectPath.h"
#include "content/StartupOrder.h"
#include "platform/scene/TypeInfo.h"
#include "platform/ui/Button.h"

namespace content {

using nlohmann::json;

namespace {

constexpr std::array<std::string_view, 7> kObjectKeys{"name",  "active",     "position", "rotation",
                                                      "scale", "components", "children"};
constexpr std::array<std::string_view, 7> kInstanceKeys{"prefab",   "name",  "active", "position",
                                                        "rotation", "scale", "set"};
constexpr uint32_t kNone = BuildPlan::kNone;

// A view, not a C string: the members' map compares it without measuring it again
// at every node.
const json* MemberOf(const json& entry, std::string_view key) {
    auto it = entry.find(key);
    return it == entry.end() ? nullptr : &*it;
}

/// `place` is the object's; the name's own is written out only for a bad name.
std::string_view CheckedName(const SceneDocument& document, const json& name,
                             const std::string& place) {
    // Read in place: every object has a name, and copies add up.
    if (!name.is_string() || name.get_ref<const std::string&>().empty())
        document.Expected(SceneDocument::Append(place, "name"), "a name (a non-empty string)",
                          &name);
    const std::string& text = name.get_ref<const std::string&>();
    if (text.find('/') != std::string::npos)
        document.Expected(SceneDocument::Append(place, "name"), "a name without \"/\"", &name);
    return text;
}

/// A button's "onClick" is bound to operations rather than set as a field.
bool IsBinding(const platform::TypeInfo& type, std::string_view key) {
    return key == "onClick" && type.name == platform::Button::kTypeName;
}

/// The objects read so far as a tree for ObjectPath's walk. A copy's objects
/// are the last ones read when its "set" paths are, so a walk inside it looks at
/// few of them.
struct PlanTree {
    using Node = uint32_t;
    static constexpr Node kRoots = kNone;

    const std::vector<BuildPlan::Object>& objects;

    Node Parent(Node node) const { return objects[node].parent; }
    template <class Visit>
    void ForEachChild(Node parent, Visit&& visit) const {
        // Objects come in creation order: children after their parent.
        for (Node i = parent == kRoots ? 0 : parent + 1; i < objects.size(); ++i)
            if (objects[i].parent == parent) visit(i, std::string_view(objects[i].name));
    }
    std::string Path(Node node) const {
        return (objects[node].parent == kNone ? std::string() : Path(objects[node].parent)) + "/" +
               objects[node].name;
    }
};

}  // namespace

PlanReader::PlanReader(std::shared_ptr<const SceneDocument> document, bool prefabCopy)
    : _context{std::move(document), nullptr, nullptr}, _startsCopy(prefabCopy) {}

BuildPlan PlanReader::SceneObjects(std::shared_ptr<const SceneDocument> document) {
    PlanReader reader(std::move(document), false);
    const json& root = reader._context.document->root();
    reader.ReadSettings();
    if (auto objects = root.find("objects"); objects != root.end()) {
        std::string place = "/objects/";
        const size_t stem = place.size();
        for (size_t i = 0; i < objects->size(); ++i) {
            place.resize(stem);
            place += std::to_string(i);
            reader.Read((*objects)[i], place, kNone);
        }
    }
    reader.ReadFields();
    return std::move(reader._plan);
}

BuildPlan PlanReader::PrefabCopy(std::shared_ptr<const SceneDocument> document,
                                 const std::string& name) {
    PlanReader reader(std::move(document), true);
    const SceneDocument& described = *reader._context.document;
    const std::string place = SceneDocument::Append("/prefabs", name);
    const json* prefab = described.FindPrefab(name);
    if (!prefab) described.Fail(place, "there is no prefab \"" + name + "\"");
    reader.Read(*prefab, place, kNone);
    reader.ReadFields();
    return std::move(reader._plan);
}

void PlanReader::ReadSettings() {
    const SceneDocument& document = *_context.document;
    auto settings = document.root().find("settings");
    if (settings == document.root().end()) return;
    for (const auto& item : settings->items())
        if (item.key() != "gravity")
            document.Fail(SceneDocument::Append("/settings", item.key()),
                          "unknown setting (expected \"gravity\")");
    if (auto gravity = settings->find("gravity"); gravity != settings->end()) {
        const JsonFieldSource source(_context, nullptr, *gravity, "/settings/gravity");
        _plan.gravity = platform::FieldReader<glm::vec3>::Read(source);
    }
}

uint32_t PlanReader::Read(const json& entry, const std::string& place, uint32_t parent) {
    if (entry.is_object() && MemberOf(entry, "prefab")) return ReadInstance(entry, place, parent);
    return ReadObject(entry, place, parent);
}

uint32_t PlanReader::ReadObject(const json& entry, const std::string& place, uint32_t parent) {
    const SceneDocument& document = *_context.document;
    if (!entry.is_object()) document.Expected(place, "an object", &entry);
    CheckKeys(entry, place);
    const json* name = MemberOf(entry, "name");
    if (!name) document.Fail(place, "expected an object with a \"name\"");

    const auto object = static_cast<uint32_t>(_plan.objects.size());
    _plan.objects.push_back({std::string(CheckedName(document, *name, place)), parent,
                             glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f), glm::vec3(1.0f),
                             true, 0, 0});
    _firstComponents.push_back(static_cast<uint32_t>(_plan.components.size()));
    if (parent != kNone) ++_plan.objects[parent].children;
    if (_startsCopy) {
        _copyRoot = object;
        _startsCopy = false;
    }

    ReadTransform(object, entry, place);
    if (const json* list = MemberOf(entry, "components"))
        ReadComponents(object, *list, SceneDocument::Append(place, "components"));
    if (const json* children = MemberOf(entry, "children")) {
        std::string at = SceneDocument::Append(place, "children");
        if (!children->is_array()) document.Expected(at, "an array of objects", children);
        // One string for every child's place: an index needs no escaping.
        at += '/';
        const size_t stem = at.size();
        for (size_t i = 0; i < children->size(); ++i) {
            at.resize(stem);
            at += std::to_string(i);
            Read((*children)[i], at, object);
        }
    }
    return object;
}

uint32_t PlanReader::ReadInstance(const json& entry, const std::string& place, uint32_t parent) {
    const json& prefab = InstancePrefab(entry, place);
    std::string name = entry["prefab"].get<std::string>().substr(1);
    const uint32_t outer = _copyRoot;  // of the copy this instance sits in, if any
    _instancing.push_back(name);
    _startsCopy = true;
    // A prefab may itself be an instance of another (a variant).
    const uint32_t root = Read(prefab, SceneDocument::Append("/prefabs", name), parent);
    _instancing.pop_back();
    RenameInstance(root, entry, place);
    ReadTransform(root, entry, place);
    if (const json* set = MemberOf(entry, "set"))
        ReadOverrides(root, *set, SceneDocument::Append(place, "set"));
    _copyRoot = outer;
    return root;
}

const json& PlanReader::InstancePrefab(const json& entry, const std::string& place) const {
    const SceneDocument& document = *_context.document;
    for (const auto& item : entry.items()) {
        bool known = false;
        for (std::string_view key : kInstanceKeys) known = known || key == item.key();
        if (!known)
            document.Fail(SceneDocument::Append(place, item.key()),
                          "unknown key of a prefab instance (expected prefab, name, active, "
                          "position, rotation, scale or set)");
    }
    const json& ref = entry["prefab"];
    std::string at = SceneDocument::Append(place, "prefab");
    if (!ref.is_string() || ref.get<std::string>().rfind('@', 0) != 0)
        document.Expected(at, "a prefab as \"@Name\"", &ref);
    std::string name = ref.get<std::string>().substr(1);
    const json* prefab = document.FindPrefab(name);
    if (!prefab)
        document.Expected(at, "a prefab as \"@Name\" (there is no prefab \"" + name + "\")", &ref);
    for (const std::string& open : _instancing)
        if (open == name) document.Fail(at, "the prefab \"" + name + "\" would contain itself");
    return *prefab;
}

void PlanReader::RenameInstance(uint32_t root, const json& entry, const std::string& place) {
    const json* name = MemberOf(entry, "name");
    if (!name) return;  // the copy keeps the prefab's own name
    _plan.objects[root].name = CheckedName(*_context.document, *name, place);
}

void PlanReader::ReadOverrides(uint32_t root, const json& set, const std::string& place) {
    const SceneDocument& document = *_context.document;
    if (!set.is_object())
        document.Expected(place, "an object of paths inside the copy (\".\" for its root)", &set);
    for (const auto& [path, components] : set.items()) {
        std::string at = SceneDocument::Append(place, path);
        if (path.empty() || path[0] == '/')
            document.Fail(at, "expected a path inside the copy (\".\" for its root)");
        std::string why;
        const uint32_t target = ObjectPath::Walk(PlanTree{_plan.objects}, root, root, path, why);
        if (target == kNone) document.Fail(at, "expected a path inside the copy (" + why + ")");
        if (!components.is_object())
            document.Expected(at, "an object of component types", &components);
        for (const auto& [typeName, fields] : components.items())
            ReadOverride(root, target, typeName, fields, SceneDocument::Append(at, typeName));
    }
}

void PlanReader::ReadOverride(uint32_t root, uint32_t target, const std::string& typeName,
                              const json& fields, const std::string& place) {
    const SceneDocument& document = *_context.document;
    const platform::TypeInfo* info = document.registry().Find(typeName);
    if (!info) document.Fail(place, "expected a component type, got \"" + typeName + "\"");
    const uint32_t first = _firstComponents[target];
    const uint32_t count = _plan.objects[target].components;
    uint32_t found = kNone;
    for (uint32_t i = first; i < first + count; ++i) {
        if (_plan.components[i].type->name != typeName) continue;
        // Two of one type: the values could be meant for either.
        if (found != kNone) document.Fail(place, "the object has more than one " + typeName);
        found = i;
    }
    if (found == kNone) {
        std::string has;
        for (uint32_t i = first; i < first + count; ++i)
            has += (has.empty() ? "" : ", ") + _plan.components[i].type->name;
        document.Fail(place, "the object has no " + typeName +
                                 (has.empty() ? " (it has no components)"
                                              : " (its components: " + has + ")"));
    }
    if (!fields.is_object()) document.Expected(place, "an object of field values", &fields);
    _pending.push_back({found, info, &fields, place, root, true});
}

void PlanReader::CheckKeys(const json& entry, const std::string& place) const {
    for (const auto& item : entry.items()) {
        bool known = false;
        for (std::string_view key : kObjectKeys) known = known || key == item.key();
        if (!known)
            _context.document->Fail(
                SceneDocument::Append(place, item.key()),
                "unknown key of an object (expected name, active, position, rotation, "
                "scale, components or children)");
    }
}

void PlanReader::ReadTransform(uint32_t object, const json& entry, const std::string& place) {
    // Each key looked up once: thousands of objects have a transform.
    auto source = [&](const json& value, const char* key) {
        return JsonFieldSource(_context, nullptr, value, place, key);
    };
    BuildPlan::Object& read = _plan.objects[object];
    if (const json* value = MemberOf(entry, "position"))
        read.position = platform::FieldReader<glm::vec3>::Read(source(*value, "position"));
    if (const json* value = MemberOf(entry, "rotation"))
        read.rotation = platform::FieldReader<glm::quat>::Read(source(*value, "rotation"));
    if (const json* value = MemberOf(entry, "scale"))
        read.scale = platform::FieldReader<glm::vec3>::Read(source(*value, "scale"));
    if (const json* value = MemberOf(entry, "active"))
        read.active = source(*value, "active").AsBool();
}

void PlanReader::ReadComponents(uint32_t object, const json& list, const std::string& place) {
    const SceneDocument& document = *_context.document;
    if (!list.is_array()) document.Expected(place, "an array of components", &list);
    for (size_t i = 0; i < list.size(); ++i) {
        std::string at = SceneDocument::Append(place, std::to_string(i));  // kept by the field pass
        const json& entry = list[i];
        if (!entry.is_object())
            document.Expected(at, "a component (an object with a \"type\")", &entry);
        const json* type = MemberOf(entry, "type");
        if (!type) document.Fail(at, "expected a component with a \"type\"");
        const platform::TypeInfo* info =
            type->is_string() ? document.registry().Find(type->get_ref<const std::string&>())
                              : nullptr;
        if (!info) document.Expected(SceneDocument::Append(at, "type"), "a component type", type);
        const auto component = static_cast<uint32_t>(_plan.components.size());
        _plan.components.push_back({info, StartupOrder::RankOf(info->name)});
        ++_plan.objects[object].components;
        _pending.push_back({component, info, &entry, std::move(at), _copyRoot});
    }
}

void PlanReader::ReadFields() {
    for (Pending& pending : _pending) ReadFieldSet(pending);
    _pending.clear();
}

void PlanReader::ReadFieldSet(Pending& pending) {
    const auto first = static_cast<uint32_t>(_plan.fields.size());
    const json& entry = *pending.entry;
    for (auto it = entry.begin(); it != entry.end(); ++it) {
        if (it.key() == "type" && !pending.overrides) continue;
        _plan.fields.push_back({it.key(), &it.value(), SetterOf(pending, it.key())});
    }
    const auto count = static_cast<uint32_t>(_plan.fields.size()) - first;
    if (count == 0) return;  // nothing to set
    _plan.fieldSets.push_back({pending.component, pending.type, std::move(pending.place),
                               pending.copyRoot, first, count});
}

const BuildPlan::Setter* PlanReader::SetterOf(const Pending& pending,
                                              const std::string& key) const {
    if (IsBinding(*pending.type, key)) return nullptr;
    auto field = pending.type->fields.find(key);
    if (field != pending.type->fields.end()) return &field->second;
    std::string known;
    for (const auto& [name, setter] : pending.type->fields)
        known += (known.empty() ? "" : ", ") + name;
    _context.document->Fail(
        SceneDocument::Append(pending.place, key),
        "unknown field of " + pending.type->name +
            (known.empty() ? " (it has no fields)" : " (its fields: " + known + ")"));
}

}  // namespace content
