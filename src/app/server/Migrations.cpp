#include "app/server/Migrations.h"

#include <ctime>
#include <string>

namespace app::server {
namespace {

/// A step's statements, split at each ";" (a step's text is our own and holds no
/// ";" inside a literal).
std::vector<std::string> Split(const std::string& sql) {
    std::vector<std::string> statements;
    size_t start = 0;
    while (start < sql.size()) {
        size_t end = sql.find(';', start);
        if (end == std::string::npos) end = sql.size();
        std::string statement = sql.substr(start, end - start);
        if (statement.find_first_not_of(" \n") != std::string::npos)
            statements.push_back(statement);
        start = end + 1;
    }
    return statements;
}

}  // namespace

const std::vector<Migration>& Migrations::All() {
    // Written in the SQL both databases speak. A step once shipped is never edited:
    // a change is a new step.
    static const std::vector<Migration> steps = {
        {1,
         "CREATE TABLE runs ("
         " hash TEXT PRIMARY KEY,"  // the run's binary form, SHA-256: a run counts once
         " player TEXT NOT NULL,"
         " name TEXT NOT NULL,"
         " day TEXT NOT NULL,"
         " body TEXT NOT NULL,"    // the binary form in base64url, as a link carries it
         " status TEXT NOT NULL,"  // queued, verifying, counted, refused
         " submitted_at BIGINT NOT NULL,"
         " claimed_by TEXT,"
         " lease_until BIGINT,"
         " attempts INTEGER NOT NULL DEFAULT 0,"
         " points INTEGER,"
         " landings INTEGER,"
         " reason TEXT);"
         "CREATE INDEX runs_queue ON runs (status, submitted_at);"},
        {2,
         "CREATE INDEX runs_board ON runs (day, status, points);"
         "CREATE INDEX runs_player ON runs (day, player);"},
        // Each run keeps the game's version that recorded it: a verifier takes only
        // its own version's runs, so old and new verifiers share one queue while a new
        // version rolls out.
        {3,
         "ALTER TABLE runs ADD COLUMN build TEXT NOT NULL DEFAULT '';"
         "CREATE INDEX runs_build_queue ON runs (build, status, submitted_at);"},
    };
    return steps;
}

int Migrations::Version(Database& db) {
    auto rows = db.Run("SELECT COALESCE(MAX(number), 0) FROM schema_migrations", {});
    return rows.empty() ? 0 : static_cast<int>(SqlNumber(rows[0][0]));
}

int Migrations::Apply(Database& db) {
    db.Script(
        "CREATE TABLE IF NOT EXISTS schema_migrations ("
        " number INTEGER PRIMARY KEY, applied_at BIGINT NOT NULL)");
    int applied = 0;
    for (const Migration& step : All()) {
        db.Transaction([&](const Database::StatementRunner& run) {
            // The record goes in first: a second server starting beside this one waits
            // on it, then finds the step taken and leaves it.
            auto taken =
                run("INSERT INTO schema_migrations (number, applied_at) VALUES ($1, $2)"
                    " ON CONFLICT (number) DO NOTHING RETURNING number",
                    {int64_t{step.number}, int64_t{std::time(nullptr)}});
            if (taken.empty()) return;
            for (const std::string& statement : Split(step.sql)) run(statement, {});
            ++applied;
        });
    }
    return applied;
}

}  // namespace app::server
