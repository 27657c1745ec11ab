#include "platform/scene/TypeInfo.h"

namespace platform {

Component* ReadComponent(const FieldSource& s, const char* typeName,
                         Component* (*find)(SceneObject&)) {
    SceneObject* o = s.AsObject();
    if (!o) return nullptr;
    Component* found = find(*o);
    if (!found)
        s.Fail(std::string("an object with a ") + typeName + " (" + o->Path() + " has none)");
    return found;
}

// Out of line: every Field and Operation of every type's Describe calls these,
// and one copy of the map's insertion serves them all.
void TypeInfo::AddField(const char* fieldName, const FieldSetter& setter) {
    fields.insert_or_assign(fieldName, setter);
}

void TypeInfo::AddOperation(const char* operationName, const OperationCall& call) {
    operations.insert_or_assign(operationName, call);
}

TypeInfo MakeType(const char* name, Component* (*create)(SceneObject&),
                  void (*describe)(TypeInfo&)) {
    TypeInfo info;
    info.name = name;
    info.create = create;
    describe(info);
    return info;
}

void AddType(std::vector<TypeInfo>& types, const char* name, Component* (*create)(SceneObject&),
             void (*describe)(TypeInfo&)) {
    types.push_back(MakeType(name, create, describe));
}

}  // namespace platform
