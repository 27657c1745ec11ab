/*
 * Composes the whole message once, at construction, leaving out an empty place, and also keeps
 * file and place apart for the accessors.
 */
#include "content/LoadError.h"

namespace content {

namespace {

std::string Compose(const std::string& file, const std::string& place, const std::string& what) {
    return place.empty() ? file + ": " + what : file + ": " + place + ": " + what;
}

}  // namespace

LoadError::LoadError(const std::string& file, const std::string& place, const std::string& what)
    : std::runtime_error(Compose(file, place, what)), _file(file), _place(place) {}

}  // namespace content
