/*
 * Turns JSON descriptions into scene objects and components first, and queues their field values
 * in _pending until SetFields runs the setters. Create walks the tree depth first; a prefab
 * instance builds its prefab the same way, then lays the entry's name, transform and overrides on
 * top. Queue order decides which value wins: a copy's own fields run before the overrides put on
 * them. While recording, SetFields also stores objects, components and setters in a plan, which
 * Replay and another SetFields run again. The queue points into the JSON, so that must stay alive
 * and unchanged until the second pass is done.
 */
#include "content/ObjectBuilder.h"

#include <array>
#include <stdexcept>
#include <string_view>

#include "content/ButtonBinding.h"
#include "content/LoadError.h"
#include "content/ObjectPath.h"
#include "content/StartupOrder.h"
#include "platform/scene/Scene.h"
#include "platform/scene/TypeInfo.h"
#include "platform/ui/Button.h"

namespace content {

using nlohmann::json;
using platform::SceneObject;

namespace {

constexpr std::array<std::string_view, 7> kObjectKeys{"name",  "active",     "position", "rotation",
                                                      "scale", "components", "children"};
constexpr std::array<std::string_view, 7> kInstanceKeys{"prefab",   "name",  "active", "position",
                                                        "rotation", "scale", "set"};

// A view, not a C string: the members' map compares it without measuring it again
// at every node.
const json* MemberOf(const json& entry, std::string_view key) {
    auto it = entry.find(key);
    return it == entry.end() ? nullptr : &*it;
}

/// `place` is the object's; the name's own is written out only for a bad name.
void CheckName(const SceneDocument& document, const json& name, const std::string& place) {
    // Read in place: every object has a name, and copies add up.
    if (!name.is_string() || name.get_ref<const std::string&>().empty())
        document.Expected(SceneDocument::Append(place, "name"), "a name (a non-empty string)",
                          &name);
    if (name.get_ref<const std::string&>().find('/') != std::string::npos)
        document.Expected(SceneDocument::Append(place, "name"), "a name without \"/\"", &name);
}

/// A button's "onClick" is bound to operations rather than set as a field.
bool IsBinding(const platform::TypeInfo& type, std::string_view key) {
    // Both tests are needed: a field called "onClick" on another component type still goes through
    // that type's ordinary setter.
    return key == "onClick" && type.name == platform::Button::kTypeName;
}

}  // namespace

ObjectBuilder::ObjectBuilder(std::shared_ptr<const SceneDocument> document, platform::Scene& scene,
                             bool prefabCopy)
    : _context{std::move(document), &scene, nullptr}, _startsCopy(prefabCopy) {}

SceneObject* ObjectBuilder::Create(const json& entry, const std::string& place,
                                   SceneObject* parent) {
    // The "prefab" key alone decides, so an entry with both "prefab" and "components" is refused
    // as an instance with an unknown key. An entry that is not an object falls through to
    // CreateObject, which reports it.
    if (entry.is_object() && MemberOf(entry, "prefab")) return CreateInstance(entry, place, parent);
    return CreateObject(entry, place, parent);
}

SceneObject* ObjectBuilder::CreateObject(const json& entry, const std::string& place,
                                         SceneObject* parent) {
    const SceneDocument& document = *_context.document;
    if (!entry.is_object()) document.Expected(place, "an object", &entry);
    CheckKeys(entry, place);
    const json* name = MemberOf(entry, "name");
    if (!name) document.Fail(place, "expected an object with a \"name\"");
    CheckName(document, *name, place);

    SceneObject* object = _context.scene->CreateObject(name->get_ref<const std::string&>(), parent);
    // Only depth 0 is noted, since Discard and RecordObjects reach everything below through these
    // objects. An instance nested among children is created at a greater depth and stays out.
    if (_depth == 0) _built.push_back(object);
    // The flag is used up by the first object created after it was set. When a prefab is itself an
    // instance, each level sets it again before any object exists, so the whole chain shares one
    // copy root.
    if (_startsCopy) {
        _copyRoot = object;
        _startsCopy = false;
    }

    SetTransform(*object, entry, place);
    // Components are queued before the children are visited. RecordObject walks in the same order,
    // which TypeOf relies on to find types quickly.
    if (const json* list = MemberOf(entry, "components"))
        CreateComponents(*object, *list, SceneDocument::Append(place, "components"));
    if (const json* children = MemberOf(entry, "children")) {
        std::string at = SceneDocument::Append(place, "children");
        if (!children->is_array()) document.Expected(at, "an array of objects", children);
        // One string for every child's place: an index needs no escaping.
        at += '/';
        // Each pass cuts the string back to the stem before adding the index: with
        // "/objects/2/children/" the stem is 20, so child 10 gives "/objects/2/children/10" and
        // nothing of child 9 remains.
        const size_t stem = at.size();
        ++_depth;
        for (size_t i = 0; i < children->size(); ++i) {
            at.resize(stem);
            at += std::to_string(i);
            Create((*children)[i], at, object);
        }
        --_depth;
    }
    return object;
}

SceneObject* ObjectBuilder::CreateInstance(const json& entry, const std::string& place,
                                           SceneObject* parent) {
    // Must come first: it proves that "prefab" is a string starting with "@", which the substr(1)
    // on the next line depends on.
    const json& prefab = InstancePrefab(entry, place);
    std::string name = entry["prefab"].get<std::string>().substr(1);
    // Creating the prefab moves _copyRoot to the new copy. The old value is put back at the end,
    // so that components created after this instance, such as those of its later siblings, are
    // queued with the copy they really belong to.
    const SceneObject* outer = _copyRoot;  // of the copy this instance sits in, if any
    _instancing.push_back(name);
    _startsCopy = true;
    // A prefab may itself be an instance of another (a variant).
    SceneObject* root = Create(prefab, SceneDocument::Append("/prefabs", name), parent);
    _instancing.pop_back();
    RenameInstance(*root, entry, place);
    // Runs after the prefab's own transform, and only keys present in the entry are written. A
    // prefab with scale 2 and an entry giving just a position keeps scale 2. In a chain of
    // variants the outermost entry is applied last and wins.
    SetTransform(*root, entry, place);
    // The copy's own fields are already in _pending, as are the overrides of any inner instance,
    // so these values are set later and replace them.
    if (const json* set = MemberOf(entry, "set"))
        QueueOverrides(*root, *set, SceneDocument::Append(place, "set"));
    _copyRoot = outer;
    return root;
}

const json& ObjectBuilder::InstancePrefab(const json& entry, const std::string& place) const {
    const SceneDocument& document = *_context.document;
    for (const auto& item : entry.items()) {
        bool known = false;
        // Compares with the instance's own key list, not that of a plain object: "components" and
        // "children" are refused here, because changes inside a copy go through "set".
        for (std::string_view key : kInstanceKeys) known = known || key == item.key();
        if (!known)
            document.Fail(SceneDocument::Append(place, item.key()),
                          "unknown key of a prefab instance (expected prefab, name, active, "
                          "position, rotation, scale or set)");
    }
    const json& ref = entry["prefab"];
    std::string at = SceneDocument::Append(place, "prefab");
    // rfind with start 0 can match only at the first character, so this is a "starts with" test
    // that does not search the whole string.
    if (!ref.is_string() || ref.get<std::string>().rfind('@', 0) != 0)
        document.Expected(at, "a prefab as \"@Name\"", &ref);
    std::string name = ref.get<std::string>().substr(1);
    const json* prefab = document.FindPrefab(name);
    if (!prefab)
        document.Expected(at, "a prefab as \"@Name\" (there is no prefab \"" + name + "\")", &ref);
    // _instancing holds the prefabs whose copies are still being built. If A contains B and B
    // contains A, the list is A, B when A is asked for again, and the build stops here instead of
    // recursing forever. Using one prefab twice side by side is fine, as its name is popped after
    // each copy.
    for (const std::string& open : _instancing)
        if (open == name) document.Fail(at, "the prefab \"" + name + "\" would contain itself");
    return *prefab;
}

void ObjectBuilder::RenameInstance(SceneObject& root, const json& entry,
                                   const std::string& place) const {
    const json* name = MemberOf(entry, "name");
    if (!name) return;  // the copy keeps the prefab's own name
    CheckName(*_context.document, *name, place);
    root.SetName(name->get<std::string>());
}

void ObjectBuilder::QueueOverrides(SceneObject& root, const json& set, const std::string& place) {
    const SceneDocument& document = *_context.document;
    if (!set.is_object())
        document.Expected(place, "an object of paths inside the copy (\".\" for its root)", &set);
    // Paths are resolved now, while only the copy's structure matters, but the values wait for
    // pass two. The targets must therefore already exist, which holds because the prefab was built
    // in full before this call.
    for (const auto& [path, components] : set.items()) {
        std::string at = SceneDocument::Append(place, path);
        // Absolute paths have to be stopped here: Resolve accepts them and would start from the
        // scene's roots, outside the copy.
        if (path.empty() || path[0] == '/')
            document.Fail(at, "expected a path inside the copy (\".\" for its root)");
        std::string why;
        // The root is passed both as the starting object and as the copy root, so ".." from it
        // fails instead of reaching the instance's parent.
        SceneObject* target = ObjectPath::Resolve(*_context.scene, &root, &root, path, why);
        if (!target) document.Fail(at, "expected a path inside the copy (" + why + ")");
        if (!components.is_object())
            document.Expected(at, "an object of component types", &components);
        for (const auto& [typeName, fields] : components.items())
            QueueOverride(root, *target, typeName, fields, SceneDocument::Append(at, typeName));
    }
}

void ObjectBuilder::QueueOverride(const SceneObject& root, SceneObject& target,
                                  const std::string& typeName, const json& fields,
                                  const std::string& place) {
    const SceneDocument& document = *_context.document;
    const platform::TypeInfo* info = document.registry().Find(typeName);
    if (!info) document.Fail(place, "expected a component type, got \"" + typeName + "\"");
    platform::Component* found = nullptr;
    // The loop runs on after a match in order to notice a second component of the same type;
    // stopping early would silently pick the first.
    for (const auto& component : target.components()) {
        if (component->TypeName() != typeName) continue;
        // Two of one type: the values could be meant for either.
        if (found) document.Fail(place, "the object has more than one " + typeName);
        found = component.get();
    }
    if (!found) {
        std::string has;
        for (const auto& component : target.components())
            has += std::string(has.empty() ? "" : ", ") + component->TypeName();
        document.Fail(place, "the object has no " + typeName +
                                 (has.empty() ? " (it has no components)"
                                              : " (its components: " + has + ")"));
    }
    if (!fields.is_object()) document.Expected(place, "an object of field values", &fields);
    // The final true marks an override, so that a "type" member among these values is treated as a
    // field and RecordObject's type lookup skips the entry. The copy's root is stored because
    // relative references in the values resolve inside this copy.
    _pending.push_back({found, info, &fields, place, &root, true});
}

void ObjectBuilder::CheckKeys(const json& entry, const std::string& place) const {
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

void ObjectBuilder::SetTransform(SceneObject& object, const json& entry,
                                 const std::string& place) const {
    // Each key looked up once: thousands of objects have a transform.
    auto source = [&](const json& value, const char* key) {
        return JsonFieldSource(_context, &object, value, place, key);
    };
    // A missing key leaves the object's current value alone, which is what lets an instance change
    // one part of its prefab's transform and keep the rest.
    if (const json* value = MemberOf(entry, "position"))
        object.localPosition = platform::FieldReader<glm::vec3>::Read(source(*value, "position"));
    if (const json* value = MemberOf(entry, "rotation"))
        object.localRotation = platform::FieldReader<glm::quat>::Read(source(*value, "rotation"));
    if (const json* value = MemberOf(entry, "scale"))
        object.localScale = platform::FieldReader<glm::vec3>::Read(source(*value, "scale"));
    if (const json* value = MemberOf(entry, "active"))
        object.SetActive(source(*value, "active").AsBool());
}

void ObjectBuilder::CreateComponents(SceneObject& object, const json& list,
                                     const std::string& place) {
    const SceneDocument& document = *_context.document;
    if (!list.is_array()) document.Expected(place, "an array of components", &list);
    for (size_t i = 0; i < list.size(); ++i) {
        std::string at = SceneDocument::Append(place, std::to_string(i));  // kept by the field pass
        const json& entry = list[i];
        if (!entry.is_object())
            document.Expected(at, "a component (an object with a \"type\")", &entry);
        const json* type = MemberOf(entry, "type");
        if (!type) document.Fail(at, "expected a component with a \"type\"");
        // A "type" that is not a string gives null just like an unregistered name, so both end in
        // the same error below.
        const platform::TypeInfo* info =
            type->is_string() ? document.registry().Find(type->get_ref<const std::string&>())
                              : nullptr;
        if (!info) document.Expected(SceneDocument::Append(at, "type"), "a component type", type);
        platform::Component* component = info->create(object);
        StartupOrder::Apply(*component);
        // _copyRoot is captured per entry, since it will have changed by the time the fields are
        // set. The place is moved, so `at` must not be used after this line.
        _pending.push_back({component, info, &entry, std::move(at), _copyRoot});
    }
}

// Relies on the plan listing parents before their children: the parent's number is then already an
// index into _replayObjects. Setting _replay also switches the next SetFields over to the plan.
SceneObject* ObjectBuilder::Replay(const BuildPlan& plan, SceneObject* parent) {
    _replay = &plan;
    // Built alone into an empty scene, every path leads where it led last time.
    _replayWholeScene = !parent && _context.scene->roots().empty();
    // The number map is left empty here and filled only if some field needs it. Old entries must
    // go, as they refer to objects of an earlier replay.
    _replayNumbers.clear();
    _replayObjects.clear();
    _replayObjects.reserve(plan.objects.size());
    _replayComponents.clear();
    _replayComponents.reserve(plan.components.size());
    _context.scene->ReserveComponents(plan.components.size());
    auto component = plan.components.begin();
    for (const BuildPlan::Object& entry : plan.objects) {
        const bool top = entry.parent == BuildPlan::kNone;
        SceneObject* object =
            _context.scene->CreateObject(entry.name, top ? parent : _replayObjects[entry.parent]);
        if (top) _built.push_back(object);
        _replayObjects.push_back(object);
        object->Reserve(entry.children, entry.components);
        object->localPosition = entry.position;
        object->localRotation = entry.rotation;
        object->localScale = entry.scale;
        if (!entry.active) object->SetActive(false);
        // One iterator runs through the plan's flat component list across all objects. With
        // objects of 2, 0 and 3 components, they take entries 0 to 1, none, and 2 to 4.
        for (uint32_t i = 0; i < entry.components; ++i, ++component) {
            platform::Component* made = component->type->create(*object);
            // Takes the recorded number, where pass one called StartupOrder::Apply.
            made->startOrder = component->startOrder;
            _replayComponents.push_back(made);
        }
    }
    return _replayObjects.empty() ? nullptr : _replayObjects.front();
}

void ObjectBuilder::SetFields() {
    if (_replay) return SetPlannedFields();
    if (_recording) RecordObjects();  // as pass one left them, before any setter runs
    // Runs in queue order, which must not change: later entries may override fields set by earlier
    // ones.
    for (Pending& pending : _pending) SetComponentFields(pending);
    _pending.clear();
}

void ObjectBuilder::SetComponentFields(Pending& pending) {
    // The plan's field list is shared by all components, so the start of this component's run is
    // remembered before any field is added.
    const auto first = static_cast<uint32_t>(_plan.fields.size());
    const json& entry = *pending.entry;
    for (auto it = entry.begin(); it != entry.end(); ++it) {
        // In a component entry "type" chose the class and is not a value. In an override the type
        // is the key above these fields, so every member here is a field.
        if (it.key() == "type" && !pending.overrides) continue;
        const BuildPlan::Setter* setter = SetField(pending, it.key(), it.value());
        // The plan keeps the address of the value and of its setter, so the JSON and the type's
        // field map must outlive every replay of it.
        if (_recording) _plan.fields.push_back({it.key(), &it.value(), setter});
    }
    if (_recording) RecordFieldSet(pending, first);
}

const BuildPlan::Setter* ObjectBuilder::SetField(const Pending& pending, const std::string& key,
                                                 const json& value) const {
    // A context is made for each entry, because _context itself has no copy root and relative
    // references need the one captured when the component was queued.
    BuildContext context{_context.document, _context.scene, pending.copyRoot};
    JsonFieldSource source(context, &pending.component->object(), value, pending.place, key);
    if (IsBinding(*pending.type, key)) {
        Apply(*pending.component, nullptr, source);
        return nullptr;
    }
    auto field = pending.type->fields.find(key);
    if (field == pending.type->fields.end()) {
        std::string known;
        for (const auto& [name, setter] : pending.type->fields)
            known += (known.empty() ? "" : ", ") + name;
        source.FailWith("unknown field of " + pending.type->name +
                        (known.empty() ? " (it has no fields)" : " (its fields: " + known + ")"));
    }
    Apply(*pending.component, &field->second, source);
    return &field->second;
}

void ObjectBuilder::Apply(platform::Component& component, const BuildPlan::Setter* setter,
                          const JsonFieldSource& source) const {
    // A null setter arises only from a field that IsBinding accepted, so the component's type name
    // was that of Button, as the cast requires. Recorded plans keep the null, and a replay takes
    // this branch too.
    if (!setter) {
        ButtonBinding::Bind(static_cast<platform::Button&>(component), source,
                            _context.document->registry());
        return;
    }
    Refused(source, [&] { (*setter)(component, source); });
}

template <class F>
void ObjectBuilder::Refused(const JsonFieldSource& source, F&& body) {
    // LoadError is itself a std::exception, so it has to be caught first; otherwise an error that
    // already names its place would be wrapped a second time.
    try {
        body();
    } catch (const LoadError&) {
        throw;
    } catch (const std::exception& e) {
        // A setter that checks its value (a range, a name) speaks for itself.
        source.FailWith(std::string("the value was refused: ") + e.what());
    }
}

void ObjectBuilder::RecordObjects() {
    _componentIndex.Reserve(_pending.size());
    _typeCursor = 0;
    // Runs before any setter, so the plan holds the structure and transforms of pass one. Changes
    // made by setters come back when a replay runs those setters again.
    for (const SceneObject* root : _built) RecordObject(*root, BuildPlan::kNone);
}

void ObjectBuilder::RecordObject(const SceneObject& object, uint32_t parent) {
    // The object's number is its position in a walk that takes parents first: a root is 0, its
    // first child 1, that child's child 2 and the root's second child 3. Replay depends on this
    // order.
    const auto index = static_cast<uint32_t>(_plan.objects.size());
    _objectIndex.Add(&object, index);
    _plan.objects.push_back({object.name(), parent, object.localPosition, object.localRotation,
                             object.localScale, object.activeSelf(),
                             static_cast<uint32_t>(object.children().size()),
                             static_cast<uint32_t>(object.components().size())});
    for (const auto& component : object.components()) {
        _componentIndex.Add(component.get(), static_cast<uint32_t>(_plan.components.size()));
        _plan.components.push_back({TypeOf(*component), component->startOrder});
    }
    for (const auto& child : object.children()) RecordObject(*child, index);
}

const platform::TypeInfo* ObjectBuilder::TypeOf(const platform::Component& component) {
    // The walk meets the components in the order pass one made them, so the next
    // pending entry that made one is almost always this one's.
    while (_typeCursor < _pending.size() && _pending[_typeCursor].overrides) ++_typeCursor;
    // A hit moves the cursor on by one, so the usual walk over n components takes about n steps
    // rather than a search for each.
    if (_typeCursor < _pending.size() && _pending[_typeCursor].component == &component)
        return _pending[_typeCursor++].type;
    // Fallback for a component met out of order; the cursor stays where it is. Overrides are
    // skipped, since they refer to a component that another entry made.
    for (const Pending& pending : _pending)
        if (!pending.overrides && pending.component == &component) return pending.type;
    throw std::logic_error(std::string("a component the build did not make: ") +
                           component.TypeName());
}

// Takes the place string out of the pending entry, so it has to be the last use of it. The count
// is what was added since `first`: starting at 5 with 8 fields now in the plan gives 3.
void ObjectBuilder::RecordFieldSet(Pending& pending, uint32_t first) {
    _plan.fieldSets.push_back(
        {_componentIndex.At(pending.component), pending.type, std::move(pending.place),
         pending.copyRoot ? _objectIndex.At(pending.copyRoot) : BuildPlan::kNone, first,
         static_cast<uint32_t>(_plan.fields.size()) - first});
}

void ObjectBuilder::SetPlannedFields() {
    const BuildPlan& plan = *_replay;
    // `kept` runs parallel to the plan's fields, one entry for each. It lives in the plan, so what
    // one replay learns about a field is there for the next.
    plan.kept.resize(plan.fields.size());
    for (const BuildPlan::FieldSet& set : plan.fieldSets) {
        platform::Component& component = *_replayComponents[set.component];
        const BuildContext context{
            _context.document, _context.scene,
            set.copyRoot == BuildPlan::kNone ? nullptr : _replayObjects[set.copyRoot]};
        for (uint32_t i = set.firstField; i < set.firstField + set.fieldCount; ++i) {
            const BuildPlan::Field& field = plan.fields[i];
            const JsonFieldSource source(context, &component.object(), *field.value, set.place,
                                         field.key);
            SetReplayedField(component, field, plan.kept[i], source,
                             set.copyRoot != BuildPlan::kNone);
        }
    }
}

void ObjectBuilder::SetReplayedField(platform::Component& component, const BuildPlan::Field& field,
                                     KeptPaths& paths, const JsonFieldSource& source, bool inCopy) {
    // Fields without a setter, or whose references were found not to be keepable, read straight
    // from the JSON source as in an ordinary build.
    if (!field.setter || paths.state == KeptPaths::State::Never)
        return Apply(component, field.setter, source);
    // If the setter throws, the state stays Unknown and paths logged so far remain, so a new
    // attempt must start from an empty list.
    if (paths.state == KeptPaths::State::Unknown) {
        paths.objects.clear();  // of an attempt that failed
        // The reverse of _replayObjects, from object to plan number, built at most once per replay
        // and only when a field is still undecided.
        if (_replayNumbers.empty())
            for (size_t i = 0; i < _replayObjects.size(); ++i)
                _replayNumbers.emplace(_replayObjects[i], static_cast<uint32_t>(i));
    }
    ReplaySource::Log log{&paths, &_replayObjects, &_replayNumbers, _replayWholeScene, inCopy};
    const ReplaySource replayed(source, log);
    Refused(source, [&] { (*field.setter)(component, replayed); });
    // A field already Kept needs no new verdict. For an undecided one the log now settles it, and
    // later replays of the plan follow that result.
    if (paths.state != KeptPaths::State::Unknown) return;
    paths.state = log.keeps ? KeptPaths::State::Kept : KeptPaths::State::Never;
    if (!log.keeps) paths.objects.clear();
}

void ObjectBuilder::Discard(bool immediate) {
    // Goes backwards, so what was built last is taken away first.
    for (auto it = _built.rbegin(); it != _built.rend(); ++it) {
        if (immediate) {
            _context.scene->DestroyImmediate(*it);
        } else {
            (*it)->SetActive(false);  // out of every lookup until it goes
            _context.scene->Destroy(*it);
        }
    }
    _built.clear();
    // The queued entries point at components that are being destroyed, so a later SetFields must
    // not find them.
    _pending.clear();
}

}  // namespace content
