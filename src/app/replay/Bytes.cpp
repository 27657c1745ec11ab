#include "app/replay/Bytes.h"

#include <cstring>

namespace app::replay {

void ByteWriter::Varint(uint64_t value) {
    while (value >= 0x80) {
        Byte(static_cast<uint8_t>(value | 0x80));
        value >>= 7;
    }
    Byte(static_cast<uint8_t>(value));
}

void ByteWriter::Float(float value) {
    uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    for (int i = 0; i < 4; ++i) Byte(static_cast<uint8_t>(bits >> (8 * i)));
}

void ByteWriter::Double(double value) {
    uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    for (int i = 0; i < 8; ++i) Byte(static_cast<uint8_t>(bits >> (8 * i)));
}

void ByteWriter::Text(std::string_view text) {
    Varint(text.size());
    _bytes.append(text);
}

std::optional<uint8_t> ByteReader::Byte() {
    if (_at >= _bytes.size()) return std::nullopt;
    return static_cast<uint8_t>(_bytes[_at++]);
}

std::optional<uint64_t> ByteReader::Varint() {
    uint64_t value = 0;
    for (int shift = 0; shift < 64; shift += 7) {
        auto byte = Byte();
        if (!byte) return std::nullopt;
        const uint64_t bits = *byte & 0x7F;
        // The tenth byte may hold one bit only: more would not fit 64.
        if (shift == 63 && bits > 1) return std::nullopt;
        value |= bits << shift;
        if (!(*byte & 0x80)) return value;
    }
    return std::nullopt;
}

std::optional<int64_t> ByteReader::Signed() {
    auto value = Varint();
    if (!value) return std::nullopt;
    return static_cast<int64_t>((*value >> 1) ^ (~(*value & 1) + 1));
}

std::optional<float> ByteReader::Float() {
    auto raw = Raw(4);
    if (!raw) return std::nullopt;
    uint32_t bits = 0;
    for (int i = 0; i < 4; ++i)
        bits |= static_cast<uint32_t>(static_cast<uint8_t>((*raw)[i])) << (8 * i);
    float value = 0.0f;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

std::optional<double> ByteReader::Double() {
    auto raw = Raw(8);
    if (!raw) return std::nullopt;
    uint64_t bits = 0;
    for (int i = 0; i < 8; ++i)
        bits |= static_cast<uint64_t>(static_cast<uint8_t>((*raw)[i])) << (8 * i);
    double value = 0.0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

std::optional<std::string_view> ByteReader::Text(size_t maxLength) {
    auto length = Varint();
    if (!length || *length > maxLength) return std::nullopt;
    return Raw(static_cast<size_t>(*length));
}

std::optional<std::string_view> ByteReader::Raw(size_t length) {
    if (length > left()) return std::nullopt;
    std::string_view raw = _bytes.substr(_at, length);
    _at += length;
    return raw;
}

}  // namespace app::replay
