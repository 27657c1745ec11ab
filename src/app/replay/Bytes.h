#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace app::replay {

/// Appends the run's fields to a byte string: unsigned varints (seven bits a
/// byte, low first), zigzag varints for signed values, raw little-endian floats.
class ByteWriter {
public:
    void Byte(uint8_t value) { _bytes.push_back(static_cast<char>(value)); }
    void Varint(uint64_t value);
    void Signed(int64_t value) {
        Varint((static_cast<uint64_t>(value) << 1) ^ (value < 0 ? ~0ULL : 0ULL));
    }
    void Float(float value);
    void Double(double value);
    /// A varint length, then the bytes.
    void Text(std::string_view text);
    void Raw(std::string_view bytes) { _bytes.append(bytes); }

    const std::string& bytes() const { return _bytes; }
    std::string Take() { return std::move(_bytes); }

private:
    std::string _bytes;
};

/// Reads what ByteWriter wrote, never past the end: every read that runs out
/// of bytes, or finds a varint longer than its type, answers nothing.
class ByteReader {
public:
    explicit ByteReader(std::string_view bytes) : _bytes(bytes) {}

    std::optional<uint8_t> Byte();
    std::optional<uint64_t> Varint();
    std::optional<int64_t> Signed();
    std::optional<float> Float();
    std::optional<double> Double();
    /// A varint length of at most `maxLength`, then that many bytes.
    std::optional<std::string_view> Text(size_t maxLength);
    std::optional<std::string_view> Raw(size_t length);

    size_t left() const { return _bytes.size() - _at; }
    size_t at() const { return _at; }

private:
    std::string_view _bytes;
    size_t _at = 0;
};

}  // namespace app::replay
