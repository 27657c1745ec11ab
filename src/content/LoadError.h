#pragma once
#include <stdexcept>
#include <string>

namespace content {

/// A scene file that cannot be turned into a scene. The message names the file,
/// the place in it (a JSON pointer such as "/objects/2/components/1/speed") and
/// what was expected there, so an author can fix it without a debugger.
class LoadError : public std::runtime_error {
public:
    /// "file: place: what", or "file: what" when there is no place.
    LoadError(const std::string& file, const std::string& place, const std::string& what);

    const std::string& file() const { return _file; }
    /// The JSON pointer of the faulty value; empty for faults of the whole file.
    const std::string& place() const { return _place; }

private:
    std::string _file;
    std::string _place;
};

}  // namespace content
