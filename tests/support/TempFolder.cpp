#include "support/TempFolder.h"

#include <stdlib.h>

#include <cctype>
#include <stdexcept>
#include <system_error>

namespace support {

TempFolder::TempFolder(std::string_view tag) {
    std::string name = "skyputt-";
    for (char c : tag)
        name += std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' ? c : '-';
    std::string pattern = (std::filesystem::temp_directory_path() / (name + "-XXXXXX")).string();
    if (::mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("cannot make a temporary folder " + pattern);
    _path = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ignored;  // a destructor may not throw; a folder left is the check's to name
    std::filesystem::remove_all(_path, ignored);
}

}  // namespace support
