#pragma once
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
/// A reference to a component: the path of its object; the object must carry one.
template <class T>
struct FieldReader<Ref<T>, std::enable_if_t<std::is_base_of_v<Component, T>>> {
    static Ref<T> Read(const FieldSource& s) {
        SceneObject* o = s.AsObject();
        if (!o) return {};
        T* found = o->GetComponent<T>();
        if (!found)
            s.Fail(std::string("an object with a ") + T::kTypeName + " (" + o->Path() +
                   " has none)");
        return Ref<T>(found);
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

/// What the content loader knows of a component type: how to make one, its
/// fields and the operations a button may call.
struct TypeInfo {
    std::string name;
    std::function<Component*(SceneObject&)> create;
    std::map<std::string, std::function<void(Component&, const FieldSource&)>> fields;
    std::map<std::string, std::function<void(Component&)>> operations;
};

/// Collects the fields and operations of T; T::Describe(TypeBuilder<T>&) fills it.
template <class T>
class TypeBuilder {
public:
    using Setter = std::function<void(T&, const FieldSource&)>;

    // clang-format 14 breaks requires-clauses apart.
    // clang-format off
    /// A field by its member; members of base classes work too.
    template <class V, class B>
        requires std::is_base_of_v<B, T>
    TypeBuilder& Field(const char* name, V B::*member) {
        _fields[name] = [member](T& target, const FieldSource& s) { target.*member = FieldReader<V>::Read(s); };
        return *this;
    }
    /// A count, size or index: outside [lo, hi] it is a load error that names
    /// the value and the range, so a scene cannot make the game allocate or
    /// loop without end.
    template <class B>
        requires std::is_base_of_v<B, T>
    TypeBuilder& Field(const char* name, int B::*member, IntRange range) {
        _fields[name] = [member, range](T& target, const FieldSource& s) { target.*member = ReadInRange(s, range); };
        return *this;
    }
    /// A field set through a function (for values that need work when set).
    TypeBuilder& Custom(const char* name, Setter setter) {
        _fields[name] = std::move(setter);
        return *this;
    }
    template <class B>
        requires std::is_base_of_v<B, T>
    TypeBuilder& Operation(const char* name, void (B::*op)()) {
        _operations[name] = [op](T& target) { (target.*op)(); };
        return *this;
    }
    // clang-format on
    const std::map<std::string, Setter>& fields() const { return _fields; }
    const std::map<std::string, std::function<void(T&)>>& operations() const { return _operations; }

private:
    std::map<std::string, Setter> _fields;
    std::map<std::string, std::function<void(T&)>> _operations;
};

// clang-format off
template <class R>
R FieldReader<R, std::enable_if_t<std::is_class_v<R> && !std::is_base_of_v<Component, R> &&
                                  requires(TypeBuilder<R>& b) { R::Describe(b); }>>::Read(const FieldSource& s) {
    // clang-format on
    if (!s.IsObject()) s.Fail("an object");
    // Described once: a scene reads thousands of records (every material).
    static const TypeBuilder<R> builder = [] {
        TypeBuilder<R> described;
        R::Describe(described);
        return described;
    }();
    R record{};
    s.ForEachMember([&record](const std::string& key, const FieldSource& member) {
        auto it = builder.fields().find(key);
        if (it == builder.fields().end()) member.Fail("no such field here");
        it->second(record, member);
    });
    return record;
}

/// The TypeInfo of a component type that has a static Describe.
template <class T>
TypeInfo DescribeType() {
    TypeBuilder<T> builder;
    T::Describe(builder);
    TypeInfo info;
    info.name = T::kTypeName;
    info.create = [](SceneObject& o) -> Component* { return o.AddComponent<T>(); };
    // Init-captures rather than captured bindings: clang before 16 (the fuzz
    // build) cannot capture a structured binding.
    for (auto& [name, setter] : builder.fields())
        info.fields[name] = [setter = setter](Component& c, const FieldSource& s) {
            setter(static_cast<T&>(c), s);
        };
    for (auto& [name, op] : builder.operations())
        info.operations[name] = [op = op](Component& c) { op(static_cast<T&>(c)); };
    return info;
}

}  // namespace platform
