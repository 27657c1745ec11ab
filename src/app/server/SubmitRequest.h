#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "app/replay/Run.h"

namespace app::server {

/// A submitted run, read strictly from the body of POST /runs:
///
///   {"player": "<32 lower-case hex digits>", "name": "<a name of the word list>",
///    "run": "<the run's link, its fragment or its base64url text>"}
///
/// Exactly those three string fields, once each, nothing nested, nothing after.
struct SubmitRequest {
    /// Bodies longer than this are refused before they are read.
    static constexpr size_t kMaxBody = 80 * 1024;

    std::string player;
    std::string name;
    replay::RecordedRun run;
    std::string bytes;  ///< the run's binary form as this build writes it

    /// The request, or nothing with `error` saying what is wrong with the body.
    static std::optional<SubmitRequest> Decode(std::string_view body, std::string& error);
    /// Whether `text` has the form of a player's id.
    static bool IsPlayerId(std::string_view text);
};

}  // namespace app::server
