#pragma once
#include <cstdio>
#include <cstring>
#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/scene/Component.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/TypeInfoFwd.h"

namespace platform {

class AnimationCurve;

/// One value of a scene file, as the content loader hands it to a field. Every
/// accessor fails (throws a content error naming the file and the place in it)
/// when the value is not of the kind asked for.
class FieldSource {
public:
    virtual ~FieldSource() = default;
    virtual bool IsNull() const = 0;
    virtual bool IsArray() const = 0;
    virtual bool IsObject() const = 0;
    virtual int AsInt() const = 0;
    virtual float AsFloat() const = 0;
    virtual bool AsBool() const = 0;
    virtual std::string AsString() const = 0;
    virtual size_t Size() const = 0;
    virtual std::unique_ptr<FieldSource> At(size_t index) const = 0;
    /// At(index)->AsFloat(); a source may read it without making one per number.
    virtual float FloatAt(size_t index) const { return At(index)->AsFloat(); }
    virtual std::vector<std::string> Keys() const = 0;
    virtual std::unique_ptr<FieldSource> Member(const std::string& key) const = 0;
    using ElementVisit = std::function<void(const FieldSource& element)>;
    /// Each element of an array in turn, as At gives them; a source may hand them
    /// over without making a source for each.
    virtual void ForEachElement(const ElementVisit& visit) const {
        for (size_t i = 0; i < Size(); ++i) visit(*At(i));
    }
    using MemberVisit = std::function<void(const std::string& key, const FieldSource& member)>;
    /// Each member of an object in turn, as Keys and Member give them; a source
    /// may hand them over without making a list and a source for each.
    virtual void ForEachMember(const MemberVisit& visit) const {
        for (const std::string& key : Keys()) visit(key, *Member(key));
    }
    /// A reference written as a path; null for a JSON null; fails when the path
    /// leads to nothing.
    virtual SceneObject* AsObject() const = 0;
    /// A prefab reference ("@Name").
    virtual Prefab AsPrefab() const = 0;
    [[noreturn]] virtual void Fail(const std::string& expected) const = 0;
};

template <>
struct FieldReader<int> {
    static int Read(const FieldSource& s) { return s.AsInt(); }
};
template <>
struct FieldReader<float> {
    static float Read(const FieldSource& s) { return s.AsFloat(); }
};
template <>
struct FieldReader<bool> {
    static bool Read(const FieldSource& s) { return s.AsBool(); }
};
template <>
struct FieldReader<std::string> {
    static std::string Read(const FieldSource& s) { return s.AsString(); }
};
template <class E>
struct FieldReader<E, std::enable_if_t<std::is_enum_v<E>>> {
    static E Read(const FieldSource& s) { return static_cast<E>(s.AsInt()); }
};

template <int N>
glm::vec<N, float> ReadVector(const FieldSource& s) {
    if (!s.IsArray() || s.Size() != N) s.Fail("an array of " + std::to_string(N) + " numbers");
    glm::vec<N, float> v(0.0f);
    for (int i = 0; i < N; ++i) v[i] = s.FloatAt(static_cast<size_t>(i));
    return v;
}
template <>
struct FieldReader<glm::vec2> {
    static glm::vec2 Read(const FieldSource& s) { return ReadVector<2>(s); }
};
template <>
struct FieldReader<glm::vec3> {
    static glm::vec3 Read(const FieldSource& s) { return ReadVector<3>(s); }
};
template <>
struct FieldReader<glm::vec4> {
    static glm::vec4 Read(const FieldSource& s) { return ReadVector<4>(s); }
};
/// Rotations are written as Euler angles in degrees, [x, y, z].
template <>
struct FieldReader<glm::quat> {
    static glm::quat Read(const FieldSource& s) {
        return glm::quat(glm::radians(ReadVector<3>(s)));
    }
};
/// Written in a scene file as [[time, value, inTangent, outTangent], ...] (or
/// [time, value] keys).
template <>
struct FieldReader<AnimationCurve> {
    static AnimationCurve Read(const FieldSource& s);
};
template <>
struct FieldReader<Prefab> {
    static Prefab Read(const FieldSource& s) { return s.IsNull() ? Prefab{} : s.AsPrefab(); }
};
template <>
struct FieldReader<Ref<SceneObject>> {
    static Ref<SceneObject> Read(const FieldSource& s) { return Ref<SceneObject>(s.AsObject()); }
};
/// The component `find` finds on the object the path of `s` leads to; null for a
/// JSON null; fails when the object carries none. One function for every kind.
Component* ReadComponent(const FieldSource& s, const char* typeName,
                         Component* (*find)(SceneObject&));

/// A reference to a component: the path of its object; the object must carry one.
template <class T>
struct FieldReader<Ref<T>, std::enable_if_t<std::is_base_of_v<Component, T>>> {
    static Ref<T> Read(const FieldSource& s) {
        Component* found = ReadComponent(
            s, T::kTypeName, [](SceneObject& o) -> Component* { return o.GetComponent<T>(); });
        return Ref<T>(static_cast<T*>(found));
    }
};
template <class V>
struct FieldReader<std::vector<V>> {
    static std::vector<V> Read(const FieldSource& s) {
        if (!s.IsArray()) s.Fail("an array");
        std::vector<V> out;
        out.reserve(s.Size());
        s.ForEachElement(
            [&out](const FieldSource& element) { out.push_back(FieldReader<V>::Read(element)); });
        return out;
    }
};

/// A plain record edited with the scene (a struct with a static Describe).
// clang-format 14 breaks requires-clauses apart.
// clang-format off
template <class R>
struct FieldReader<R, std::enable_if_t<std::is_class_v<R> && !std::is_base_of_v<Component, R> &&
                                       requires(TypeBuilder<R>& b) { R::Describe(b); }>> {
    static R Read(const FieldSource& s);
};
// clang-format on

/// The value, or a content error naming it and the range.
inline int ReadInRange(const FieldSource& s, IntRange range) {
    const int v = s.AsInt();
    if (v < range.lo || v > range.hi)
        s.Fail("a whole number from " + std::to_string(range.lo) + " to " +
               std::to_string(range.hi));
    return v;
}

/// The value, or a content error naming it and the range (NaN is in no range).
inline float ReadInRange(const FieldSource& s, FloatRange range) {
    const float v = s.AsFloat();
    if (!(v >= range.lo && v <= range.hi)) {
        char text[64];
        std::snprintf(text, sizeof text, "a number from %g to %g", static_cast<double>(range.lo),
                      static_cast<double>(range.hi));
        s.Fail(text);
    }
    return v;
}

/// What a table entry sets or calls: a member pointer or a plain function, kept
/// as bytes so one entry type holds every kind of member. The code that reads it
/// back is made with it, for the same kind.
class MemberSlot {
public:
    MemberSlot() = default;
    template <class M>
    explicit MemberSlot(M member) {
        static_assert(sizeof(M) <= sizeof(_bytes) && std::is_trivially_copyable_v<M>);
        std::memcpy(_bytes, &member, sizeof(M));
    }
    template <class M>
    M As() const {
        M member;
        std::memcpy(&member, _bytes, sizeof(M));
        return member;
    }

private:
    alignas(8) unsigned char _bytes[16] = {};
};

/// How one field of a scene file is set. The function is made once for each
/// kind of member (a type, the member's type and its class), not for each field:
/// a table of a hundred types would otherwise be thousands of functions, each
/// compiled (in a browser, at its first call) before the first frame.
class FieldSetter {
public:
    /// `target` is a Component* for a component type, the record itself for a record.
    using Set = void (*)(void* target, const FieldSource& source, const FieldSetter& self);

    FieldSetter() = default;
    FieldSetter(Set set, MemberSlot member, IntRange range = {0, 0})
        : _set(set), _member(member), _range(range) {}
    FieldSetter(Set set, MemberSlot member, FloatRange range)
        : _set(set), _member(member), _floats(range) {}

    /// Sets the field on a component of the type that described it.
    void operator()(Component& component, const FieldSource& source) const {
        _set(&component, source, *this);
    }
    /// Sets the field on a record of the type that described it.
    template <class R>
    void SetRecord(R& record, const FieldSource& source) const {
        static_assert(!std::is_base_of_v<Component, R>, "a component is set through operator()");
        _set(&record, source, *this);
    }
    template <class M>
    M member() const {
        return _member.As<M>();
    }
    IntRange range() const { return _range; }
    FloatRange floatRange() const { return _floats; }

private:
    Set _set = nullptr;
    MemberSlot _member;
    IntRange _range{0, 0};
    FloatRange _floats{0.0f, 0.0f};
};

/// An operation a button may call on a component of the type that described it.
class OperationCall {
public:
    using Call = void (*)(Component& target, const MemberSlot& operation);

    OperationCall() = default;
    OperationCall(Call call, MemberSlot operation) : _call(call), _operation(operation) {}

    void operator()(Component& target) const { _call(target, _operation); }

private:
    Call _call = nullptr;
    MemberSlot _operation;
};

/// What the content loader knows of a component type: how to make one, its
/// fields and the operations a button may call.
struct TypeInfo {
    std::string name;
    Component* (*create)(SceneObject&) = nullptr;
    std::map<std::string, FieldSetter> fields;
    std::map<std::string, OperationCall> operations;

    /// A field of that name; a later one replaces it (a type may redefine a base's).
    void AddField(const char* fieldName, const FieldSetter& setter);
    void AddOperation(const char* operationName, const OperationCall& call);
};

/// The entry of a component type, its fields and operations filled by `describe`.
/// One function for every type: a type's own code is only its Describe.
TypeInfo MakeType(const char* name, Component* (*create)(SceneObject&),
                  void (*describe)(TypeInfo&));
/// MakeType's entry added to `types`; out of line too, so a type list is a list of
/// calls, not a copy of the vector's insertion for each type.
void AddType(std::vector<TypeInfo>& types, const char* name, Component* (*create)(SceneObject&),
             void (*describe)(TypeInfo&));

namespace type_table {

template <class T>
T& Target(void* target) {
    if constexpr (std::is_base_of_v<Component, T>)
        return static_cast<T&>(*static_cast<Component*>(target));
    else
        return *static_cast<T*>(target);
}

/// The class whose functions set a member of B on a T: B itself when it is a
/// component (every component type deriving from it shares them), else T.
template <class T, class B>
using Owner = std::conditional_t<std::is_base_of_v<Component, B>, B, T>;

template <class T, class V, class B>
void SetMember(void* target, const FieldSource& s, const FieldSetter& self) {
    Target<T>(target).*self.member<V B::*>() = FieldReader<V>::Read(s);
}

template <class T, class B>
void SetInRange(void* target, const FieldSource& s, const FieldSetter& self) {
    Target<T>(target).*self.member<int B::*>() = ReadInRange(s, self.range());
}

template <class T, class B>
void SetFloatInRange(void* target, const FieldSource& s, const FieldSetter& self) {
    Target<T>(target).*self.member<float B::*>() = ReadInRange(s, self.floatRange());
}

template <class T>
void SetThrough(void* target, const FieldSource& s, const FieldSetter& self) {
    self.member<void (*)(T&, const FieldSource&)>()(Target<T>(target), s);
}

template <class T, class B>
void CallMember(Component& target, const MemberSlot& operation) {
    (static_cast<T&>(target).*operation.As<void (B::*)()>())();
}

template <class T>
Component* Create(SceneObject& o) {
    return o.AddComponent<T>();
}

}  // namespace type_table

/// Collects the fields and operations of T; T::Describe(TypeBuilder<T>&) fills it.
template <class T>
class TypeBuilder {
public:
    using Setter = void (*)(T&, const FieldSource&);

    // clang-format 14 breaks requires-clauses apart.
    // clang-format off
    /// A field by its member; members of base classes work too.
    template <class V, class B>
        requires std::is_base_of_v<B, T>
    TypeBuilder& Field(const char* name, V B::*member) {
        _info.AddField(name, FieldSetter(&type_table::SetMember<type_table::Owner<T, B>, V, B>,
                                         MemberSlot(member)));
        return *this;
    }
    /// A count, size or index: outside [lo, hi] it is a load error that names
    /// the value and the range, so a scene cannot make the game allocate or
    /// loop without end.
    template <class B>
        requires std::is_base_of_v<B, T>
    TypeBuilder& Field(const char* name, int B::*member, IntRange range) {
        _info.AddField(name, FieldSetter(&type_table::SetInRange<type_table::Owner<T, B>, B>,
                                         MemberSlot(member), range));
        return *this;
    }
    /// A rate, speed or size the game's loops depend on: outside [lo, hi] it is a
    /// load error that names the value and the range.
    template <class B>
        requires std::is_base_of_v<B, T>
    TypeBuilder& Field(const char* name, float B::*member, FloatRange range) {
        _info.AddField(name,
                       FieldSetter(&type_table::SetFloatInRange<type_table::Owner<T, B>, B>,
                                   MemberSlot(member), range));
        return *this;
    }
    /// A field set through a function (for values that need work when set).
    TypeBuilder& Custom(const char* name, Setter setter) {
        _info.AddField(name, FieldSetter(&type_table::SetThrough<T>, MemberSlot(setter)));
        return *this;
    }
    template <class B>
        requires std::is_base_of_v<B, T>
    TypeBuilder& Operation(const char* name, void (B::*op)()) {
        using Owner = type_table::Owner<T, B>;
        _info.AddOperation(name, OperationCall(&type_table::CallMember<Owner, B>, MemberSlot(op)));
        return *this;
    }
    // clang-format on
    /// Fills `info`, which must outlive the builder.
    explicit TypeBuilder(TypeInfo& info) : _info(info) {}

private:
    TypeInfo& _info;
};

namespace type_table {

template <class T>
void Describe(TypeInfo& info) {
    TypeBuilder<T> builder(info);
    T::Describe(builder);
}

}  // namespace type_table

// clang-format off
template <class R>
R FieldReader<R, std::enable_if_t<std::is_class_v<R> && !std::is_base_of_v<Component, R> &&
                                  requires(TypeBuilder<R>& b) { R::Describe(b); }>>::Read(const FieldSource& s) {
    // clang-format on
    if (!s.IsObject()) s.Fail("an object");
    // Described once: a scene reads thousands of records (every material).
    static const TypeInfo table = [] {
        TypeInfo described;
        type_table::Describe<R>(described);
        return described;
    }();
    R record{};
    s.ForEachMember([&record](const std::string& key, const FieldSource& member) {
        auto it = table.fields.find(key);
        if (it == table.fields.end()) member.Fail("no such field here");
        it->second.SetRecord(record, member);
    });
    return record;
}

/// A registered type names itself: a SKYPUTT_COMPONENT line copied with another
/// class's name, or a derived type without a line of its own, stops the build.
template <class T>
constexpr bool kNamesItself = std::is_same_v<typename T::NamedComponent, T>;

/// The TypeInfo of a component type that has a static Describe.
template <class T>
TypeInfo DescribeType() {
    static_assert(kNamesItself<T>, "SKYPUTT_COMPONENT must name the class it stands in");
    return MakeType(T::kTypeName, &type_table::Create<T>, &type_table::Describe<T>);
}

/// Adds the entry of a component type that has a static Describe.
template <class T>
void AddType(std::vector<TypeInfo>& types) {
    static_assert(kNamesItself<T>, "SKYPUTT_COMPONENT must name the class it stands in");
    AddType(types, T::kTypeName, &type_table::Create<T>, &type_table::Describe<T>);
}

}  // namespace platform
