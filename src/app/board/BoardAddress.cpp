#include "app/board/BoardAddress.h"

#include <cctype>

namespace app {

namespace {

bool HostCharacter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-';
}

std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// A host name's labels, or an IPv4 address's numbers: letters, digits and
// inner hyphens, no empty label, at most 253 characters.
bool ValidHost(std::string_view host) {
    if (host.empty() || host.size() > 253) return false;
    size_t start = 0;
    while (start <= host.size()) {
        size_t end = host.find('.', start);
        if (end == std::string_view::npos) end = host.size();
        const std::string_view label = host.substr(start, end - start);
        if (label.empty() || label.size() > 63 || label.front() == '-' || label.back() == '-')
            return false;
        for (char c : label)
            if (!HostCharacter(c)) return false;
        start = end + 1;
    }
    return true;
}

bool ReadPort(std::string_view text, int& port) {
    if (text.empty() || text.size() > 5) return false;
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    if (value < 1 || value > 65535) return false;
    port = value;
    return true;
}

}  // namespace

std::string BoardAddress::Origin() const {
    return scheme + "://" + host + ":" + std::to_string(port);
}

std::optional<BoardAddress> ParseBoardAddress(std::string_view text, std::string& why) {
    BoardAddress address;
    const size_t colon = text.find("://");
    if (colon == std::string_view::npos) {
        why = "an address such as http://127.0.0.1:8088";
        return std::nullopt;
    }
    address.scheme = Lower(text.substr(0, colon));
    if (address.scheme != "http" && address.scheme != "https") {
        why = "http or https, not \"" + address.scheme + "\"";
        return std::nullopt;
    }
    std::string_view rest = text.substr(colon + 3);
    if (!rest.empty() && rest.back() == '/') rest.remove_suffix(1);
    for (char c : rest)
        if (c == '/' || c == '?' || c == '#' || c == '@' || c == '\\' || c == '%') {
            why = "a host and a port only, with no user, path, query or fragment";
            return std::nullopt;
        }
    const size_t portColon = rest.rfind(':');
    std::string_view host = rest.substr(0, portColon);
    address.port = address.scheme == "https" ? 443 : 80;
    if (portColon != std::string_view::npos &&
        !ReadPort(rest.substr(portColon + 1), address.port)) {
        why = "a port from 1 to 65535";
        return std::nullopt;
    }
    if (!ValidHost(host)) {
        why = "a host name or an IPv4 address";
        return std::nullopt;
    }
    address.host = Lower(host);
    return address;
}

bool PageMayUseBoard(std::string_view pageAddress, const BoardAddress& board) {
    if (board.host == "127.0.0.1" || board.host == "localhost") return true;
    const size_t scheme = pageAddress.find("://");
    if (scheme == std::string_view::npos) return false;
    std::string_view rest = pageAddress.substr(scheme + 3);
    rest = rest.substr(0, rest.find_first_of(":/?#"));
    if (rest.size() != board.host.size()) return false;
    for (size_t i = 0; i < rest.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(rest[i])) != board.host[i]) return false;
    return true;
}

}  // namespace app
