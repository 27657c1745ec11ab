/*
 * Lays out JSON so that a value stays on one line while it fits and otherwise opens to one element
 * per line. Append measures the one-line form that Inline makes and calls itself for the elements
 * of a value that is too wide. Format starts it at the root and adds the last newline.
 */
#include "content/JsonText.h"

#include <stdexcept>

#include "platform/store/AtomicFile.h"

namespace content {

using nlohmann::ordered_json;

std::string JsonText::Format(const ordered_json& value) {
    std::string out;
    Append(out, value, 0, 0);
    return out + "\n";
}

void JsonText::Append(std::string& out, const ordered_json& value, size_t indent, size_t column) {
    if (!value.is_structured() || value.empty()) {
        out += Inline(value);
        return;
    }
    std::string flat = Inline(value);
    // column counts the bytes already on the line, indent and key included, so after 20 a value of
    // 120 stays flat and one of 121 is opened up.
    if (column + flat.size() <= kWidth) {
        out += flat;
        return;
    }
    const std::string inner(indent + 2, ' ');
    out += value.is_object() ? "{\n" : "[\n";
    bool first = true;
    for (auto it = value.begin(); it != value.end(); ++it) {
        if (!first) out += ",\n";
        first = false;
        out += inner;
        if (value.is_object()) out += ordered_json(it.key()).dump() + ": ";
        size_t lineStart = out.rfind('\n') + 1;
        Append(out, *it, indent + 2, out.size() - lineStart);
    }
    out += "\n" + std::string(indent, ' ') + (value.is_object() ? "}" : "]");
}

std::string JsonText::Inline(const ordered_json& value) {
    if (!value.is_structured()) return value.dump();
    std::string out = value.is_object() ? "{" : "[";
    bool first = true;
    for (auto it = value.begin(); it != value.end(); ++it) {
        if (!first) out += ", ";
        first = false;
        if (value.is_object()) out += ordered_json(it.key()).dump() + ": ";
        out += Inline(*it);
    }
    return out + (value.is_object() ? "}" : "]");
}

void JsonText::WriteAtomically(const std::filesystem::path& file, const std::string& text) {
    // Kept beside the target because a rename cannot replace a file across file systems in one
    // step.
    std::filesystem::path temp = file.parent_path() / ("." + file.filename().string() + ".tmp");
    if (auto failure = platform::ReplaceFileAtomically(file, temp, text))
        throw std::runtime_error("cannot write " + file.string() + ": " + *failure);
}

}  // namespace content
