#pragma once
#include <string>
#include <string_view>

namespace app::server {

/// SHA-256, written out here (the server links no crypto library): a run's key on
/// the board, so no one can make another run that takes an existing run's place.
class Sha256 {
public:
    /// The digest of `bytes` as 64 lower-case hex digits.
    static std::string Hex(std::string_view bytes);
};

}  // namespace app::server
