/*
 * Turns one JSON value of a scene document into the typed values that component fields ask for.
 * The typed readers check the JSON kind first and leave through Fail, which throws, so the code
 * after a check can rely on it. Arrays and objects hand out child sources that borrow the JSON and
 * the build context. A child spells out its JSON pointer only when asked, by way of its parents,
 * so reads that succeed build no place text.
 */
#include "content/JsonFieldSource.h"

#include <cmath>
#include <limits>

#include "content/JsonPrefab.h"
#include "content/ObjectPath.h"
#include "platform/scene/SceneObject.h"

namespace content {

using nlohmann::json;

JsonFieldSource::JsonFieldSource(const BuildContext& context, platform::SceneObject* holder,
                                 const json& value, std::string place)
    : _context(context), _holder(holder), _value(value), _place(std::move(place)) {}

// _key is a view of _ownKey, so _ownKey has to stay declared before it.
JsonFieldSource::JsonFieldSource(const JsonFieldSource& parent, const json& value, std::string key)
    : _context(parent._context),
      _holder(parent._holder),
      _value(value),
      _parent(&parent),
      _ownKey(std::move(key)),
      _key(_ownKey) {}

JsonFieldSource::JsonFieldSource(const BuildContext& context, platform::SceneObject* holder,
                                 const json& value, const std::string& entryPlace,
                                 std::string_view key)
    : _context(context), _holder(holder), _value(value), _entryPlace(&entryPlace), _key(key) {}

const std::string& JsonFieldSource::place() const {
    // With a parent at "/objects/3/position" and the key "0" this gives "/objects/3/position/0".
    // The parent writes out and keeps its own place on the way, and clearing both pointers makes
    // later calls return the stored text.
    if (_parent || _entryPlace) {
        _place = SceneDocument::Append(_parent ? _parent->place() : *_entryPlace, _key);
        _parent = nullptr;
        _entryPlace = nullptr;
    }
    return _place;
}

int JsonFieldSource::AsInt() const {
    constexpr double kMin = std::numeric_limits<int>::min();
    constexpr double kMax = std::numeric_limits<int>::max();
    if (!_value.is_number()) Fail("an integer");
    // 3.0 is as good as 3; 3.5 and numbers beyond 32 bits are not.
    double number = _value.get<double>();
    if (std::floor(number) != number) Fail("an integer");
    // Has to come before the cast, since converting a double outside the range of int is
    // undefined: 2147483647 passes and 2147483648 fails.
    if (number < kMin || number > kMax) Fail("an integer that fits in 32 bits");
    return static_cast<int>(number);
}

float JsonFieldSource::AsFloat() const {
    if (!_value.is_number()) Fail("a number");
    double number = _value.get<double>();
    if (std::abs(number) > std::numeric_limits<float>::max()) Fail("a number within float range");
    return static_cast<float>(number);
}

bool JsonFieldSource::AsBool() const {
    if (!_value.is_boolean()) Fail("true or false");
    return _value.get<bool>();
}

std::string JsonFieldSource::AsString() const {
    if (!_value.is_string()) Fail("a string");
    return _value.get<std::string>();
}

size_t JsonFieldSource::Size() const {
    // An object passes too and gives its number of members.
    if (!_value.is_array() && !_value.is_object()) Fail("an array");
    return _value.size();
}

std::unique_ptr<platform::FieldSource> JsonFieldSource::At(size_t index) const {
    if (!_value.is_array()) Fail("an array");
    if (index >= _value.size()) Fail("an array of more than " + std::to_string(index) + " values");
    return std::make_unique<JsonFieldSource>(*this, _value[index], std::to_string(index));
}

float JsonFieldSource::FloatAt(size_t index) const {
    // The numbers of vectors and colours, read in place; anything amiss is left to
    // At, whose source knows its place for the message.
    if (_value.is_array() && index < _value.size()) {
        const json& item = _value[index];
        if (item.is_number()) {
            const double number = item.get<double>();
            if (std::abs(number) <= std::numeric_limits<float>::max())
                return static_cast<float>(number);
        }
    }
    // Whatever gets here fails the same test again in At or AsFloat, so this line throws rather
    // than returns a number.
    return At(index)->AsFloat();
}

std::vector<std::string> JsonFieldSource::Keys() const {
    if (!_value.is_object()) Fail("an object");
    std::vector<std::string> keys;
    for (const auto& item : _value.items()) keys.push_back(item.key());
    return keys;
}

std::unique_ptr<platform::FieldSource> JsonFieldSource::Member(const std::string& key) const {
    if (!_value.is_object()) Fail("an object");
    auto it = _value.find(key);
    // A missing key is a fault, while a key whose value is null still gives a source, with IsNull
    // true.
    if (it == _value.end()) Fail("an object with \"" + key + "\"");
    return std::make_unique<JsonFieldSource>(*this, *it, key);
}

void JsonFieldSource::ForEachElement(const ElementVisit& visit) const {
    if (!_value.is_array()) Fail("an array");
    for (size_t i = 0; i < _value.size(); ++i) {
        // Lives on the stack for one visit, so the visitor must not keep a reference to it.
        const JsonFieldSource element(*this, _value[i], std::to_string(i));
        visit(element);
    }
}

void JsonFieldSource::ForEachMember(const MemberVisit& visit) const {
    if (!_value.is_object()) Fail("an object");
    for (auto it = _value.begin(); it != _value.end(); ++it) {
        const JsonFieldSource member(*this, *it, it.key());
        visit(it.key(), member);
    }
}

platform::SceneObject* JsonFieldSource::AsObject() const {
    // Null is a valid way to name no object, whereas a path that resolves to nothing is a fault.
    if (_value.is_null()) return nullptr;
    if (!_value.is_string()) Fail("a path to an object (or null)");
    std::string why;
    platform::SceneObject* found = ObjectPath::Resolve(*_context.scene, _holder, _context.copyRoot,
                                                       _value.get<std::string>(), why);
    if (!found) Fail("a path to an object (" + why + ")");
    return found;
}

platform::Prefab JsonFieldSource::AsPrefab() const {
    if (_value.is_null()) return {};
    // The kind is tested first because get throws the library's own type error on anything but a
    // string.
    if (!_value.is_string() || _value.get<std::string>().rfind('@', 0) != 0)
        Fail("a prefab as \"@Name\"");
    std::string name = _value.get<std::string>().substr(1);
    // Looked up now so that a wrong name is reported at this value; the copy itself is built
    // later, when JsonPrefab::Build runs.
    if (!_context.document->FindPrefab(name))
        Fail("a prefab as \"@Name\" (there is no prefab \"" + name + "\")");
    return platform::Prefab(std::make_shared<JsonPrefab>(_context.document, name));
}

void JsonFieldSource::Fail(const std::string& expected) const {
    _context.document->Expected(place(), expected, &_value);
}

void JsonFieldSource::FailWith(const std::string& what) const {
    _context.document->Fail(place(), what);
}

}  // namespace content
