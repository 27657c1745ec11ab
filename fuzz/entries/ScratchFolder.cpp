/*
 * Keeps one temporary folder per purpose for the life of the process, and splits an input into
 * pieces, writes them as files and reads a file back. Fresh comes before WriteParts, which leaves
 * piece 0 to the caller.
 */
#include "entries/ScratchFolder.h"

#include <unistd.h>

#include <fstream>
#include <map>
#include <sstream>

namespace fuzz {

namespace fs = std::filesystem;

namespace {

/// The folders made so far; they go when the process ends.
struct Folders {
    std::map<std::string, fs::path> byPurpose;
    ~Folders() {
        std::error_code ec;
        // With an error code, a folder that cannot be removed does not throw out of the
        // destructor.
        for (const auto& [purpose, folder] : byPurpose) fs::remove_all(folder, ec);
    }
};

}  // namespace

const fs::path& ScratchFolder::Fresh(const std::string& purpose) {
    static Folders folders;
    auto [it, made] = folders.byPurpose.try_emplace(purpose);
    if (made) {
        std::string pattern =
            (fs::temp_directory_path() / ("skyputt-fuzz-" + purpose + "-XXXXXX")).string();
        // mkdtemp replaces the X's in place, so afterwards the pattern holds the real path.
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make " + pattern);
        it->second = pattern;
    }
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(it->second, ec)) fs::remove_all(entry, ec);
    return it->second;
}

std::vector<std::string> SplitPieces(std::string_view input, size_t most) {
    std::vector<std::string> pieces;
    // With most = 4, five pieces a to e give a, b, c and "d NUL e"; an empty input still gives one
    // empty piece, so piece 0 exists.
    while (pieces.size() + 1 < most) {
        size_t nul = input.find('\0');
        if (nul == std::string_view::npos) break;
        pieces.emplace_back(input.substr(0, nul));
        input.remove_prefix(nul + 1);
    }
    pieces.emplace_back(input);
    return pieces;
}

void WriteParts(const fs::path& folder, const std::vector<std::string>& pieces) {
    for (size_t i = 1; i < pieces.size(); ++i)
        std::ofstream(folder / ("part" + std::to_string(i) + ".json"), std::ios::binary)
            << pieces[i];
}

std::string ReadWhole(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace fuzz
