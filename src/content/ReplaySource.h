#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/scene/TypeInfo.h"

namespace content {

/// Where the references of one field of a plan led, by the plan's numbers of the
/// objects, in the order the field's setter asked for them (null: kNone).
struct KeptPaths {
    enum class State : uint8_t { Unknown, Kept, Never };
    State state = State::Unknown;
    std::vector<uint32_t> objects;
};

/// A value of a replayed field as its setter reads it: the JSON value itself, but
/// the objects its paths name come from what an earlier replay of the same plan
/// found, when the paths could only lead to the same objects of the plan again
/// (the scene built whole into an empty scene, or a path inside a copy). The
/// first replay of a field finds them and keeps them; one path that could lead
/// elsewhere and the field reads afresh at every build.
class ReplaySource : public platform::FieldSource {
public:
    /// What one field's sources share while its setter runs.
    struct Log {
        KeptPaths* paths;
        const std::vector<platform::SceneObject*>* objects;  ///< by the plan's numbers
        /// The plan's numbers of its objects, for a replay that keeps paths.
        const std::unordered_map<const platform::SceneObject*, uint32_t>* numbers;
        bool wholeScene;  ///< the plan built alone into an empty scene
        bool inCopy;      ///< the field's component sits in a prefab copy
        size_t next = 0;  ///< the next kept object to hand out
        bool keeps = true;
    };

    ReplaySource(const platform::FieldSource& value, Log& log) : _value(value), _log(log) {}

    bool IsNull() const override { return _value.IsNull(); }
    bool IsArray() const override { return _value.IsArray(); }
    bool IsObject() const override { return _value.IsObject(); }
    int AsInt() const override { return _value.AsInt(); }
    float AsFloat() const override { return _value.AsFloat(); }
    bool AsBool() const override { return _value.AsBool(); }
    std::string AsString() const override { return _value.AsString(); }
    size_t Size() const override { return _value.Size(); }
    float FloatAt(size_t index) const override { return _value.FloatAt(index); }
    std::vector<std::string> Keys() const override { return _value.Keys(); }
    std::unique_ptr<platform::FieldSource> At(size_t index) const override;
    std::unique_ptr<platform::FieldSource> Member(const std::string& key) const override;
    void ForEachElement(const ElementVisit& visit) const override;
    void ForEachMember(const MemberVisit& visit) const override;
    platform::SceneObject* AsObject() const override;
    platform::Prefab AsPrefab() const override { return _value.AsPrefab(); }
    [[noreturn]] void Fail(const std::string& expected) const override;

private:
    ReplaySource(std::unique_ptr<platform::FieldSource> owned, Log& log)
        : _owned(std::move(owned)), _value(*_owned), _log(log) {}
    /// Keeps where the path led, when it can only lead there again.
    void Keep(platform::SceneObject* found) const;

    std::unique_ptr<platform::FieldSource> _owned;  // a value inside another, made for this one
    const platform::FieldSource& _value;
    Log& _log;
};

}  // namespace content
