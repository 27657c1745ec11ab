#include "app/replay/Compressor.h"

#include <array>
#include <cstdint>
#include <vector>

#include "app/replay/Bytes.h"

namespace app::replay {

namespace {

constexpr int kHashBits = 12;

uint32_t HashAt(std::string_view bytes, size_t at) {
    uint32_t word = 0;
    for (size_t i = 0; i < Compressor::kMinMatch; ++i)
        word |= static_cast<uint32_t>(static_cast<uint8_t>(bytes[at + i])) << (8 * i);
    return (word * 2654435761u) >> (32 - kHashBits);
}

size_t MatchLength(std::string_view bytes, size_t from, size_t at) {
    size_t length = 0;
    while (at + length < bytes.size() && bytes[from + length] == bytes[at + length]) ++length;
    return length;
}

}  // namespace

std::string Compressor::Pack(std::string_view bytes) {
    ByteWriter out;
    // The last place each hashed four bytes were seen, plus one (0: never).
    std::vector<size_t> seen(size_t{1} << kHashBits, 0);
    size_t literalStart = 0;
    size_t at = 0;
    while (at + kMinMatch <= bytes.size()) {
        const uint32_t hash = HashAt(bytes, at);
        const size_t candidate = seen[hash];
        seen[hash] = at + 1;
        if (candidate == 0) {
            ++at;
            continue;
        }
        const size_t from = candidate - 1;
        const size_t length = MatchLength(bytes, from, at);
        if (length < kMinMatch) {
            ++at;
            continue;
        }
        out.Varint(at - literalStart);
        out.Raw(bytes.substr(literalStart, at - literalStart));
        out.Varint(length - kMinMatch);
        out.Varint(at - from);
        // The places inside the match are remembered too, so later repeats find them.
        for (size_t i = at + 1; i < at + length && i + kMinMatch <= bytes.size(); ++i)
            seen[HashAt(bytes, i)] = i + 1;
        at += length;
        literalStart = at;
    }
    out.Varint(bytes.size() - literalStart);
    out.Raw(bytes.substr(literalStart));
    return out.Take();
}

std::optional<std::string> Compressor::Unpack(std::string_view packed, size_t size) {
    ByteReader in(packed);
    std::string out;
    out.reserve(size);
    while (true) {
        auto literals = in.Varint();
        if (!literals || *literals > size - out.size()) return std::nullopt;
        auto raw = in.Raw(static_cast<size_t>(*literals));
        if (!raw) return std::nullopt;
        out.append(*raw);
        if (in.left() == 0) break;
        auto length = in.Varint();
        auto distance = in.Varint();
        if (!length || !distance) return std::nullopt;
        if (*length > size - out.size() || size - out.size() - *length < kMinMatch)
            return std::nullopt;
        if (*distance == 0 || *distance > out.size()) return std::nullopt;
        const size_t total = static_cast<size_t>(*length) + kMinMatch;
        // Byte by byte: a match may overlap what it is writing (a run of one byte).
        size_t from = out.size() - static_cast<size_t>(*distance);
        for (size_t i = 0; i < total; ++i) {
            const char byte = out[from + i];
            out.push_back(byte);
        }
    }
    if (out.size() != size) return std::nullopt;
    return out;
}

}  // namespace app::replay
