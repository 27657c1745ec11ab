#include "app/server/BoardStore.h"

#include "app/server/Migrations.h"

namespace app::server {
namespace {

RunState StateOf(const SqlRow& row) {
    RunState state;
    state.hash = SqlText(row[0]);
    state.player = SqlText(row[1]);
    state.day = SqlText(row[2]);
    state.status = SqlText(row[3]);
    state.points = static_cast<int>(SqlNumber(row[4]));
    state.landings = static_cast<int>(SqlNumber(row[5]));
    state.reason = SqlText(row[6]);
    return state;
}

constexpr const char* kFind =
    "SELECT hash, player, day, status, points, landings, reason FROM runs WHERE hash = $1";

}  // namespace

int BoardStore::Migrate() {
    return Migrations::Apply(*_db);
}

BoardStore::Answer BoardStore::Submit(const Submission& run, int64_t now) {
    auto inserted = _db->Run(
        "INSERT INTO runs (hash, player, name, day, body, status, submitted_at, build)"
        " VALUES ($1, $2, $3, $4, $5, 'queued', $6, $7) ON CONFLICT (hash) DO NOTHING"
        " RETURNING hash",
        {run.hash, run.player, run.name, run.day, run.body, now, run.build});
    Answer answer;
    answer.fresh = !inserted.empty();
    auto found = Find(run.hash);
    if (!found) throw DatabaseError("a run just queued is not there: " + run.hash);
    answer.state = *found;
    return answer;
}

std::optional<RunState> BoardStore::Find(const std::string& hash) {
    auto rows = _db->Run(kFind, {hash});
    if (rows.empty()) return std::nullopt;
    return StateOf(rows[0]);
}

std::optional<ClaimedRun> BoardStore::Claim(const std::string& worker, int64_t now,
                                            int64_t leaseSeconds, const std::string& build) {
    // The same statement on both; PostgreSQL's rows are locked as they are picked,
    // and one a worker beside this one is picking is skipped, not waited for.
    // SQLite's single writer makes the statement whole by itself.
    std::string pick =
        "SELECT hash FROM runs WHERE build = $4 AND"
        " (status = 'queued' OR (status = 'verifying' AND lease_until < $3))"
        " ORDER BY submitted_at, hash LIMIT 1";
    if (_db->kind() == Database::Kind::Postgres) pick += " FOR UPDATE SKIP LOCKED";
    auto rows = _db->Run(
        "UPDATE runs SET status = 'verifying', claimed_by = $1, lease_until = $2,"
        " attempts = attempts + 1 WHERE hash = (" +
            pick + ") RETURNING hash, body, day, attempts",
        {worker, now + leaseSeconds, now, build});
    if (rows.empty()) return std::nullopt;
    ClaimedRun claimed;
    claimed.hash = SqlText(rows[0][0]);
    claimed.body = SqlText(rows[0][1]);
    claimed.day = SqlText(rows[0][2]);
    claimed.attempts = static_cast<int>(SqlNumber(rows[0][3]));
    return claimed;
}

bool BoardStore::Settle(const std::string& hash, const std::string& worker,
                        const Verdict& verdict) {
    SqlValue points = verdict.counted ? SqlValue{int64_t{verdict.points}} : SqlValue{};
    SqlValue landings = verdict.counted ? SqlValue{int64_t{verdict.landings}} : SqlValue{};
    SqlValue reason = verdict.counted ? SqlValue{} : SqlValue{verdict.reason};
    auto rows = _db->Run(
        "UPDATE runs SET status = $1, points = $2, landings = $3, reason = $4, claimed_by = NULL,"
        " lease_until = NULL WHERE hash = $5 AND claimed_by = $6 AND status = 'verifying'"
        " RETURNING hash",
        {std::string(verdict.counted ? "counted" : "refused"), points, landings, reason, hash,
         worker});
    return !rows.empty();
}

std::vector<BoardRow> BoardStore::Top(const std::string& day, int count) {
    auto rows = _db->Run(
        "SELECT name, points FROM (SELECT name, points, submitted_at, hash, ROW_NUMBER() OVER"
        " (PARTITION BY player ORDER BY points DESC, submitted_at, hash) AS nth FROM runs"
        " WHERE day = $1 AND status = 'counted') best WHERE nth = 1"
        " ORDER BY points DESC, submitted_at, hash LIMIT $2",
        {day, int64_t{count}});
    std::vector<BoardRow> board;
    for (const SqlRow& row : rows) {
        BoardRow line;
        line.name = SqlText(row[0]);
        line.points = static_cast<int>(SqlNumber(row[1]));
        bool tied = !board.empty() && board.back().points == line.points;
        line.rank = tied ? board.back().rank : static_cast<int>(board.size()) + 1;
        board.push_back(std::move(line));
    }
    return board;
}

std::optional<PlayerRank> BoardStore::Rank(const std::string& day, const std::string& player) {
    auto best = _db->Run(
        "SELECT MAX(points) FROM runs WHERE day = $1 AND status = 'counted' AND player = $2",
        {day, player});
    if (best.empty() || std::holds_alternative<std::monostate>(best[0][0])) return std::nullopt;
    PlayerRank rank;
    rank.points = static_cast<int>(SqlNumber(best[0][0]));
    auto better = _db->Run(
        "SELECT COUNT(*) FROM (SELECT player FROM runs WHERE day = $1 AND status = 'counted'"
        " GROUP BY player HAVING MAX(points) > $2) better",
        {day, int64_t{rank.points}});
    auto all = _db->Run(
        "SELECT COUNT(DISTINCT player) FROM runs WHERE day = $1 AND status = 'counted'", {day});
    rank.rank = static_cast<int>(SqlNumber(better.at(0).at(0))) + 1;
    rank.players = static_cast<int>(SqlNumber(all.at(0).at(0)));
    return rank;
}

int64_t BoardStore::RefuseUnverified(const std::string& firstOpenDay) {
    auto rows = _db->Run(
        "UPDATE runs SET status = 'refused', reason = $1 WHERE status = 'queued' AND day < $2"
        " RETURNING hash",
        {std::string("no verifier of its version came while its day's board was open"),
         firstOpenDay});
    return static_cast<int64_t>(rows.size());
}

int64_t BoardStore::CountWithStatus(const std::string& status) {
    auto rows = _db->Run("SELECT COUNT(*) FROM runs WHERE status = $1", {status});
    return SqlNumber(rows.at(0).at(0));
}

}  // namespace app::server
