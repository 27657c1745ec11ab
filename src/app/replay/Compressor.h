#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace app::replay {

/// A small LZ77 compressor of our own, the same code in every build (the browser
/// has no zlib here). The packed form is a run of steps, each a varint count of
/// literal bytes, those bytes, and, unless the input ends there, a varint match
/// length less four and a varint distance back into what is unpacked so far.
class Compressor {
public:
    /// Shortest repeat worth a match.
    static constexpr size_t kMinMatch = 4;

    static std::string Pack(std::string_view bytes);
    /// Unpacks exactly `size` bytes; nothing when the packed form is damaged, would
    /// unpack to more or fewer bytes, or reaches back before the start.
    static std::optional<std::string> Unpack(std::string_view packed, size_t size);
};

}  // namespace app::replay
