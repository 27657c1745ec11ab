#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/server/Database.h"
#include "app/server/Verdict.h"

namespace app::server {

/// A run as a player hands it in, already decoded and keyed.
struct Submission {
    std::string hash;    ///< SHA-256 of the binary form, hex
    std::string player;  ///< the id the game made and keeps
    std::string name;    ///< a name from the game's word list
    std::string day;
    std::string body;   ///< the binary form in base64url
    std::string build;  ///< the game's version that recorded it
};

/// Where a run stands: queued, verifying, counted or refused.
struct RunState {
    std::string hash;
    std::string player;
    std::string day;
    std::string status;
    int points = 0;
    int landings = 0;
    std::string reason;
};

/// A run a verifier took from the queue; it is its own until `leaseUntil`.
struct ClaimedRun {
    std::string hash;
    std::string body;
    std::string day;
    int attempts = 0;  ///< this claim included
};

/// One line of a day's board: a player's best run.
struct BoardRow {
    int rank = 0;  ///< equal points share a rank
    std::string name;
    int points = 0;
};

struct PlayerRank {
    int rank = 0;
    int points = 0;
    int players = 0;  ///< players on the day's board
};

/// The board's runs and their queue, on either database. Times are whole seconds
/// handed in by the caller, so a test moves the clock past a lease.
class BoardStore {
public:
    /// Claims after this many end with the run refused, so a run that kills every
    /// verifier that plays it cannot hold the queue for ever.
    static constexpr int kMaxAttempts = 3;

    explicit BoardStore(std::unique_ptr<Database> db) : _db(std::move(db)) {}

    /// Brings the schema up to date; returns the steps applied.
    int Migrate();
    Database& db() { return *_db; }

    /// Queues a run once: a run already there (a retry, or the same run from someone
    /// else) is left as it is and its state returned with `fresh` false.
    struct Answer {
        bool fresh = false;
        RunState state;
    };
    Answer Submit(const Submission& run, int64_t now);
    std::optional<RunState> Find(const std::string& hash);

    /// The oldest queued run of `build` (the verifier's own version), or one whose
    /// verifier's lease ran out, taken by
    /// `worker` in one statement (on PostgreSQL with FOR UPDATE SKIP LOCKED, so
    /// verifiers on many machines never take the same run).
    std::optional<ClaimedRun> Claim(const std::string& worker, int64_t now, int64_t leaseSeconds,
                                    const std::string& build);
    /// Refuses the runs still queued for a day before `firstOpenDay` ("YYYY-MM-DD"):
    /// no verifier of their version came while the day's board was open. Returns how many.
    int64_t RefuseUnverified(const std::string& firstOpenDay);
    /// Records a verdict on a run `worker` still holds; false when it no longer does.
    bool Settle(const std::string& hash, const std::string& worker, const Verdict& verdict);

    std::vector<BoardRow> Top(const std::string& day, int count);
    std::optional<PlayerRank> Rank(const std::string& day, const std::string& player);
    /// Runs of each status, for the queue's length and the tests.
    int64_t CountWithStatus(const std::string& status);

private:
    std::unique_ptr<Database> _db;
};

}  // namespace app::server
