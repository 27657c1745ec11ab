#pragma once
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace fuzz {

/// A broken promise found while feeding an input: the fuzzer treats it as a
/// crash, the regression test as a failure.
class Finding : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

/// The entry points, one per fuzz target. Each takes any bytes, expects the
/// error its reader documents for a bad input, and throws Finding when a
/// promise of that reader is broken; anything else escaping is a fault too.

/// A scene file (with "include" parts: the input split at NUL bytes, the
/// first piece the scene, the others part1.json, part2.json ... beside it),
/// loaded into an engine as the game loads it.
void FeedSceneLoader(const uint8_t* data, size_t size);
/// A settings file read by the store at launch, then read again.
void FeedSettingsFile(const uint8_t* data, size_t size);
/// An input script parsed and played into the input.
void FeedInputScript(const uint8_t* data, size_t size);
/// An author command (chosen by the first bytes) run on a scene file (the rest,
/// split at NUL bytes like the scene loader's input).
void FeedAuthorCommand(const uint8_t* data, size_t size);

/// A recorded run, read as a kept run's binary form and as a link.
void FeedReplayLink(const uint8_t* data, size_t size);

/// The advert unit identifiers file, read as the game reads it at start.
void FeedAdvertConfig(const uint8_t* data, size_t size);

/// The body of a run handed to the day's board (POST /runs), read strictly.
void FeedSubmitRequest(const uint8_t* data, size_t size);

/// The entry of a target by name ("scene_loader", "settings_file", ...), or
/// null; the names are the folders of the kept regression inputs.
using Entry = void (*)(const uint8_t*, size_t);
Entry EntryNamed(const std::string& target);

}  // namespace fuzz
