#include "content/ObjectBuilder.h"

#include <stdexcept>
#include <string>

#include "content/ButtonBinding.h"
#include "content/LoadError.h"
#include "platform/scene/PhysicsWorld.h"
#include "platform/scene/Scene.h"
#include "platform/scene/TypeInfo.h"
#include "platform/ui/Button.h"

namespace content {

using platform::SceneObject;

ObjectBuilder::ObjectBuilder(std::shared_ptr<const SceneDocument> document, platform::Scene& scene)
    : _document(std::move(document)), _scene(scene) {}

SceneObject* ObjectBuilder::Build(const BuildPlan& plan, SceneObject* parent) {
    if (plan.gravity) _scene.physics().SetGravity(*plan.gravity);
    CreateObjects(plan, parent);
    SetFields(plan);
    return _objects.empty() ? nullptr : _objects.front();
}

void ObjectBuilder::CreateObjects(const BuildPlan& plan, SceneObject* parent) {
    // Built alone into an empty scene, every path leads where it led last time.
    _wholeScene = !parent && _scene.roots().empty();
    _numbers.clear();
    _objects.clear();
    _objects.reserve(plan.objects.size());
    _components.clear();
    _components.reserve(plan.components.size());
    _scene.ReserveComponents(plan.components.size());
    auto component = plan.components.begin();
    for (const BuildPlan::Object& entry : plan.objects) {
        const bool top = entry.parent == BuildPlan::kNone;
        SceneObject* object =
            _scene.CreateObject(entry.name, top ? parent : _objects[entry.parent]);
        if (top) _built.push_back(object);
        _objects.push_back(object);
        object->Reserve(entry.children, entry.components);
        object->localPosition = entry.position;
        object->localRotation = entry.rotation;
        object->localScale = entry.scale;
        if (!entry.active) object->SetActive(false);
        for (uint32_t i = 0; i < entry.components; ++i, ++component) {
            platform::Component* made = component->type->create(*object);
            made->startOrder = component->startOrder;
            _components.push_back(made);
        }
    }
}

void ObjectBuilder::SetFields(const BuildPlan& plan) {
    plan.kept.resize(plan.fields.size());
    for (const BuildPlan::FieldSet& set : plan.fieldSets) {
        platform::Component& component = *_components[set.component];
        const bool inCopy = set.copyRoot != BuildPlan::kNone;
        const BuildContext context{_document, &_scene, inCopy ? _objects[set.copyRoot] : nullptr};
        for (uint32_t i = set.firstField; i < set.firstField + set.fieldCount; ++i) {
            const BuildPlan::Field& field = plan.fields[i];
            const JsonFieldSource source(context, &component.object(), *field.value, set.place,
                                         field.key);
            SetField(component, field, plan.kept[i], source, inCopy);
        }
    }
}

void ObjectBuilder::SetField(platform::Component& component, const BuildPlan::Field& field,
                             KeptPaths& paths, const JsonFieldSource& source, bool inCopy) {
    if (!field.setter || paths.state == KeptPaths::State::Never)
        return Apply(component, field.setter, source);
    if (paths.state == KeptPaths::State::Unknown) {
        paths.objects.clear();  // of an attempt that failed
        if (_numbers.empty())
            for (size_t i = 0; i < _objects.size(); ++i)
                _numbers.emplace(_objects[i], static_cast<uint32_t>(i));
    }
    ReplaySource::Log log{&paths, &_objects, &_numbers, _wholeScene, inCopy};
    const ReplaySource replayed(source, log);
    Refused(source, [&] { (*field.setter)(component, replayed); });
    if (paths.state != KeptPaths::State::Unknown) return;
    paths.state = log.keeps ? KeptPaths::State::Kept : KeptPaths::State::Never;
    if (!log.keeps) paths.objects.clear();
}

void ObjectBuilder::Apply(platform::Component& component, const BuildPlan::Setter* setter,
                          const JsonFieldSource& source) const {
    if (!setter) {
        ButtonBinding::Bind(static_cast<platform::Button&>(component), source,
                            _document->registry());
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

void ObjectBuilder::Discard(bool immediate) {
    for (auto it = _built.rbegin(); it != _built.rend(); ++it) {
        if (immediate) {
            _scene.DestroyImmediate(*it);
        } else {
            (*it)->SetActive(false);  // out of every lookup until it goes
            _scene.Destroy(*it);
        }
    }
    _built.clear();
}

}  // namespace content
