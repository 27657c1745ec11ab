#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "app/replay/Run.h"

namespace app::replay {

// A run's binary form, as a kept file holds it and a link carries it:
//
//   magic 0xB5, format 1, varint size of the body, four bytes of the body's
//   FNV-1a check (little-endian), then the body packed by Compressor.
//
// The body, every number a varint (signed ones zigzag), in this order:
//   build (length, bytes), seed, mode (0 story, 1 endless, 2 daily), level,
//   day (length 0 or 10, then "YYYY-MM-DD"), flags (1: mode pressed, 2: clock
//   follows), the clock (three raw little-endian doubles: time, fixed time,
//   accumulator), the settings (count, then key and signed value each, keys in
//   strictly rising order), the events (count, then each: frame step from the
//   event before << 3 | raw position << 2 | phase (0 down, 1 move, 2 up,
//   3 cancel), then the position: two signed steps from the last whole-pixel
//   position, or with the raw bit two little-endian floats for a position off
//   the pixel grid), then the claim (signed points, signed money, landings,
//   the rings' count and each ring, frames, state 0 Start, 1 Play, 2 Win,
//   3 Lose, 4 Resume). Nothing may follow.
//
// A link is the site's address, "#run=" and the binary form in base64url.

/// The format this build writes; it reads this one only.
inline constexpr uint8_t kRunFormat = 1;
inline constexpr uint8_t kRunMagic = 0xB5;
/// Bounds a decoder holds before any work: a link, the binary form, the body
/// unpacked, and what a body may hold.
inline constexpr size_t kMaxLinkLength = 64 * 1024;
inline constexpr size_t kMaxEncodedSize = 48 * 1024;
inline constexpr size_t kMaxBodySize = 1024 * 1024;
inline constexpr size_t kMaxEvents = 200000;
inline constexpr uint32_t kMaxFrames = 60u * 60u * 60u * 4u;  ///< four hours of game frames
inline constexpr size_t kMaxSettings = 256;
inline constexpr size_t kMaxRings = 100000;

/// The binary form, packed. Throws std::invalid_argument for a run no decoder
/// would take back (a mode, state or day of no known form, a field out of its
/// range, events out of order): such a run is a fault of its maker.
std::string EncodeRun(const RecordedRun& run);
/// The run of a binary form, or nothing with `error` saying in words a player
/// reads what is wrong ("this link was made by a newer version of the game").
std::optional<RecordedRun> DecodeRun(std::string_view bytes, std::string& error);

/// `siteAddress` (any fragment of it dropped), "#run=" and the run.
std::string RunLink(const RecordedRun& run, std::string_view siteAddress);
/// The run of a link, of its fragment ("#run=..." or "run=...", other fields
/// beside it separated by "&"), or of the bare base64url text.
std::optional<RecordedRun> RunFromLink(std::string_view linkOrFragment, std::string& error);

/// Whether the text is a link or a fragment with a run in it (not a file's name).
bool LooksLikeRunLink(std::string_view text);

}  // namespace app::replay
