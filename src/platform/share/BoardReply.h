#pragma once
#include <optional>
#include <string>
#include <vector>

namespace platform {

/// What the board's answers say, read strictly: a field missing or of the
/// wrong kind reads as nothing.
struct BoardReply {
    struct Entry {
        int rank = 0;
        std::string name;
        int points = 0;
    };
    struct Rank {
        int rank = 0;
        int points = 0;
        int players = 0;
    };
    /// The key of a run from the answer to its submit.
    static std::string RunKey(const std::string& body);
    /// A run's state: "queued", "verifying", "counted" or "refused".
    static std::string RunStatus(const std::string& body);
    static std::vector<Entry> Top(const std::string& body);
    static std::optional<Rank> RankOf(const std::string& body);
    /// The body of a run's submit.
    static std::string Submit(const std::string& player, const std::string& name,
                              const std::string& run);
};

}  // namespace platform
