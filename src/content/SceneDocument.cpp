#include "content/SceneDocument.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <optional>
#include <sstream>
#include <vector>

#include "content/LoadError.h"
#include "platform/core/FileText.h"
#include "platform/scene/TypeInfo.h"

namespace content {

using nlohmann::json;

namespace {

/// Builds the document from the parser's events as nlohmann's own reader does,
/// and notes the place of the first key written twice in one object, which plain
/// parsing would silently resolve to the last value. The object being filled
/// answers whether a key is new, so the check keeps no keys of its own.
class CheckedReader {
public:
    explicit CheckedReader(json& root) : _root(root) {}

    bool null() { return Put(nullptr); }
    bool boolean(bool value) { return Put(value); }
    bool number_integer(json::number_integer_t value) { return Put(value); }
    bool number_unsigned(json::number_unsigned_t value) { return Put(value); }
    bool number_float(json::number_float_t value, const json::string_t&) { return Put(value); }
    bool string(json::string_t& value) { return Put(std::move(value)); }
    bool binary(json::binary_t& value) { return Put(std::move(value)); }
    bool start_object(std::size_t) { return Open(json::object()); }
    bool start_array(std::size_t) { return Open(json::array()); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }
    bool key(json::string_t& key) {
        auto& members = _open.back().value->get_ref<json::object_t&>();
        auto [member, fresh] = members.try_emplace(std::move(key));
        if (!fresh && !_duplicate) _duplicate = PlaceOf(member->first);
        _member = &*member;
        return true;
    }
    template <class Fault>
    bool parse_error(std::size_t, const std::string&, const Fault& fault) {
        throw fault;
    }

    /// The place of the first key written twice, if any.
    const std::optional<std::string>& duplicate() const { return _duplicate; }

private:
    /// An object or array being filled, and its own place in its parent.
    struct Level {
        json* value;
        const std::string* key;  // the member it is (inside an object)
        size_t index;            // the element it is (inside an array)
    };

    template <class Value>
    json* Store(Value&& value) {
        if (_open.empty()) {
            _root = json(std::forward<Value>(value));
            return &_root;
        }
        json& parent = *_open.back().value;
        if (parent.is_array()) {
            auto& elements = parent.get_ref<json::array_t&>();
            elements.emplace_back(std::forward<Value>(value));
            return &elements.back();
        }
        _member->second = json(std::forward<Value>(value));
        return &_member->second;
    }
    template <class Value>
    bool Put(Value&& value) {
        Store(std::forward<Value>(value));
        return true;
    }
    bool Open(json&& empty) {
        const json* parent = _open.empty() ? nullptr : _open.back().value;
        const bool inArray = parent && parent->is_array();
        const std::string* key = parent && !inArray ? &_member->first : nullptr;
        const size_t index = inArray ? parent->size() : 0;
        _open.push_back({Store(std::move(empty)), key, index});
        return true;
    }
    bool Close() {
        _open.pop_back();
        return true;
    }
    /// Written out only for a fault: the places of the open values, then the key.
    std::string PlaceOf(const std::string& key) const {
        std::string place;
        for (size_t i = 1; i < _open.size(); ++i)
            place = SceneDocument::Append(
                place, _open[i].key ? *_open[i].key : std::to_string(_open[i].index));
        return SceneDocument::Append(place, key);
    }

    json& _root;
    std::vector<Level> _open;
    json::object_t::value_type* _member = nullptr;  // the member the next value fills
    std::optional<std::string> _duplicate;
};

// nlohmann prefixes its messages with "[json.exception.parse_error.101] "; the
// author needs only the part after it.
std::string ParseMessage(const json::exception& e) {
    std::string what = e.what();
    auto close = what.find("] ");
    return close == std::string::npos ? what : what.substr(close + 2);
}

/// Reads and parses one included part of a scene.
json ReadPart(const std::filesystem::path& path, const std::string& shown) {
    const platform::FileText text = platform::ReadFileText(path, platform::kMaxDocumentBytes);
    if (!text.text) throw LoadError(shown, "", "cannot read the file: " + text.Why());
    try {
        return json::parse(*text.text);
    } catch (const json::exception& e) {  // a syntax fault, or a number too large for a double
        throw LoadError(shown, "", "not valid JSON: " + ParseMessage(e));
    }
}

/// A scene may be split into parts: "include": ["fragments/course.json", ...] appends
/// each part's objects and prefabs. Parts are named relative to the scene's folder
/// and must stay inside it.
void MergeIncludes(json& root, const std::string& file) {
    if (!root.is_object()) return;
    auto include = root.find("include");
    if (include == root.end()) return;
    if (!include->is_array()) throw LoadError(file, "/include", "expected an array of file names");
    std::filesystem::path base = std::filesystem::path(file).parent_path();
    json parts = *include;
    root.erase("include");
    for (size_t i = 0; i < parts.size(); ++i) {
        std::string place = "/include/" + std::to_string(i);
        if (!parts[i].is_string()) throw LoadError(file, place, "expected a file name");
        std::filesystem::path name(parts[i].get<std::string>());
        bool escapes = name.is_absolute();
        for (const auto& piece : name) escapes |= piece == "..";
        if (escapes)
            throw LoadError(file, place, "an included part must lie inside the scene's folder");
        std::string shown = (base / name).string();
        json part = ReadPart(base / name, shown);
        if (!part.is_object())
            throw LoadError(shown, "", "expected an object with \"objects\" or \"prefabs\"");
        if (auto objects = part.find("objects"); objects != part.end() && objects->is_array())
            for (const json& object : *objects) root["objects"].push_back(object);
        auto prefabs = part.find("prefabs");
        if (prefabs == part.end() || !prefabs->is_object()) continue;
        for (auto it = prefabs->begin(); it != prefabs->end(); ++it) {
            if (root["prefabs"].contains(it.key()))
                throw LoadError(shown, "/prefabs/" + it.key(), "this prefab is defined twice");
            root["prefabs"][it.key()] = it.value();
        }
    }
}

}  // namespace

SceneDocument::SceneDocument(std::string file, json root,
                             std::shared_ptr<const ComponentRegistry> registry)
    : _file(std::move(file)), _root(std::move(root)), _registry(std::move(registry)) {}

std::shared_ptr<const SceneDocument> SceneDocument::Read(
    const std::filesystem::path& file, std::shared_ptr<const ComponentRegistry> registry) {
    // Only a regular file of a sane size: a scene named /dev/zero must not fill the memory.
    const platform::FileText text = platform::ReadFileText(file, platform::kMaxDocumentBytes);
    if (!text.text) throw LoadError(file.string(), "", "cannot read the file: " + text.Why());
    return Parse(*text.text, file.string(), std::move(registry));
}

std::shared_ptr<const SceneDocument> SceneDocument::Parse(
    const std::string& text, const std::string& file,
    std::shared_ptr<const ComponentRegistry> registry) {
    json root;
    CheckedReader check(root);
    try {
        json::sax_parse(text, &check);
    } catch (const json::exception& e) {  // a syntax fault, or a number too large for a double
        throw LoadError(file, "", "not valid JSON: " + ParseMessage(e));
    }
    if (check.duplicate())
        throw LoadError(file, *check.duplicate(), "this key is written twice in its object");
    MergeIncludes(root, file);
    std::shared_ptr<const SceneDocument> document(
        new SceneDocument(file, std::move(root), std::move(registry)));
    document->CheckTopLevel();
    return document;
}

void SceneDocument::CheckTopLevel() const {
    if (!_root.is_object())
        Expected("", "an object with \"objects\" (and \"settings\", \"prefabs\")", &_root);
    for (const auto& [key, value] : _root.items()) {
        if (key == "objects" || key == "settings" || key == "prefabs") {
            if (key == "objects" ? !value.is_array() : !value.is_object())
                Expected(Append("", key), key == "objects" ? "an array" : "an object", &value);
        } else {
            Fail(Append("", key),
                 "unknown key (expected \"settings\", \"objects\" or \"prefabs\")");
        }
    }
}

const json* SceneDocument::FindPrefab(const std::string& name) const {
    auto prefabs = _root.find("prefabs");
    if (prefabs == _root.end()) return nullptr;
    auto it = prefabs->find(name);
    return it == prefabs->end() ? nullptr : &*it;
}

const BuildPlan* SceneDocument::PlanOf(std::string_view place) const {
    auto it = _plans.find(place);
    return it == _plans.end() ? nullptr : &it->second;
}

void SceneDocument::KeepPlan(std::string_view place, BuildPlan plan) const {
    // The first stays: a build may be replaying it (map entries never move).
    _plans.try_emplace(std::string(place), std::move(plan));
}

void SceneDocument::Expected(const std::string& place, const std::string& expected,
                             const json* value) const {
    Fail(place, "expected " + expected + (value ? ", got " + Describe(value) : std::string()));
}

void SceneDocument::Fail(const std::string& place, const std::string& what) const {
    throw LoadError(_file, place, what);
}

std::string SceneDocument::Describe(const json* value) {
    if (!value) return "nothing";
    constexpr size_t kLongest = 40;
    std::string text = value->dump();
    return text.size() > kLongest ? text.substr(0, kLongest) + "..." : text;
}

std::string SceneDocument::Append(std::string_view place, std::string_view key) {
    // Built for every value a load reads, so in one allocation.
    std::string out;
    out.reserve(place.size() + 1 + key.size());
    out += place;
    out += '/';
    if (key.find_first_of("~/") == std::string_view::npos) return out += key;
    for (char c : key) {
        if (c == '~')
            out += "~0";
        else if (c == '/')
            out += "~1";
        else
            out += c;
    }
    return out;
}

}  // namespace content
