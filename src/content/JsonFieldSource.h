#pragma once
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "content/SceneDocument.h"
#include "platform/scene/Scene.h"
#include "platform/scene/TypeInfo.h"

namespace content {

/// What every value of one build shares: the document, the scene being built and,
/// for a prefab copy, the copy's root (relative paths stay inside it).
struct BuildContext {
    std::shared_ptr<const SceneDocument> document;
    platform::Scene* scene = nullptr;
    const platform::SceneObject* copyRoot = nullptr;
};

/// One value of the scene file as a field reads it. Every failure throws LoadError
/// naming the file, the JSON pointer of the value and what was expected there.
/// A value inside this one (At, Member) knows its place through this one and must
/// not outlive it; its pointer is written out only when something asks for it, so
/// the thousands of numbers a load reads make no strings.
class JsonFieldSource : public platform::FieldSource {
public:
    /// `holder` is the object whose component reads the value (relative paths
    /// start there); null for values outside any object (scene settings).
    JsonFieldSource(const BuildContext& context, platform::SceneObject* holder,
                    const nlohmann::json& value, std::string place);

    bool IsNull() const override { return _value.is_null(); }
    bool IsArray() const override { return _value.is_array(); }
    bool IsObject() const override { return _value.is_object(); }
    int AsInt() const override;
    float AsFloat() const override;
    bool AsBool() const override;
    std::string AsString() const override;
    size_t Size() const override;
    std::unique_ptr<platform::FieldSource> At(size_t index) const override;
    float FloatAt(size_t index) const override;
    std::vector<std::string> Keys() const override;
    std::unique_ptr<platform::FieldSource> Member(const std::string& key) const override;
    void ForEachElement(const ElementVisit& visit) const override;
    void ForEachMember(const MemberVisit& visit) const override;
    platform::SceneObject* AsObject() const override;
    platform::Prefab AsPrefab() const override;
    [[noreturn]] void Fail(const std::string& expected) const override;

    /// Throws LoadError here with a message of its own.
    [[noreturn]] void FailWith(const std::string& what) const;
    const nlohmann::json& value() const { return _value; }
    /// The JSON pointer of the value, such as "/objects/3/position/0".
    const std::string& place() const;

    /// A value inside `parent`, under `key` (a member name or an index).
    JsonFieldSource(const JsonFieldSource& parent, const nlohmann::json& value, std::string key);
    /// A value under `key` of the entry at `entryPlace`; both must outlive it (a
    /// key of the document or a literal), so the thousands of fields a load sets
    /// copy no names.
    JsonFieldSource(const BuildContext& context, platform::SceneObject* holder,
                    const nlohmann::json& value, const std::string& entryPlace,
                    std::string_view key);
    // Its key may point into itself.
    JsonFieldSource(const JsonFieldSource&) = delete;
    JsonFieldSource& operator=(const JsonFieldSource&) = delete;

private:
    const BuildContext& _context;
    platform::SceneObject* _holder;
    const nlohmann::json& _value;
    // Until the place is written out: the parent's, or the entry's place, and the key.
    mutable const JsonFieldSource* _parent = nullptr;
    mutable const std::string* _entryPlace = nullptr;
    std::string _ownKey;  // an index or a member name asked for
    std::string_view _key;
    mutable std::string _place;
};

}  // namespace content
