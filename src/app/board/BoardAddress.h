#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace app {

/// Where the day's board answers: http or https, a host and a port, nothing
/// else (no user, path, query or fragment, so an address cannot smuggle a path
/// into the requests the game makes).
struct BoardAddress {
    std::string scheme;  ///< "http" or "https"
    std::string host;    ///< a name or an IPv4 address, lower case
    int port = 0;

    /// "http://127.0.0.1:8088": what requests' paths are put after.
    std::string Origin() const;
    bool operator==(const BoardAddress&) const = default;
};

/// The address in `text`, or nothing with `why` saying what is wrong with it.
/// A trailing "/" is taken; the port defaults to the scheme's own.
std::optional<BoardAddress> ParseBoardAddress(std::string_view text, std::string& why);

/// Whether a page at `pageAddress` may send its runs to `board`: only a board on
/// the page's own host, or on this machine. A link anyone can share names the
/// board in its address, so a board elsewhere would hear a player's id and runs
/// and put its own text on the end panel.
bool PageMayUseBoard(std::string_view pageAddress, const BoardAddress& board);

}  // namespace app
