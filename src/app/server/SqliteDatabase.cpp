#include "app/server/SqliteDatabase.h"

#include <sqlite3.h>

namespace app::server {
namespace {

/// How long a statement waits for another process's write before it gives up.
constexpr int kBusyMilliseconds = 10000;

/// Resets a statement when a call is done with it, however it leaves.
struct StatementReset {
    sqlite3_stmt* statement;
    ~StatementReset() {
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
    }
};

}  // namespace

SqliteDatabase::SqliteDatabase(const std::filesystem::path& file) {
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX;
    if (sqlite3_open_v2(file.c_str(), &_db, flags, nullptr) != SQLITE_OK) {
        std::string message = _db ? sqlite3_errmsg(_db) : "out of memory";
        sqlite3_close(_db);
        _db = nullptr;
        throw DatabaseError("cannot open " + file.string() + ": " + message);
    }
    sqlite3_busy_timeout(_db, kBusyMilliseconds);
    Script("PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL; PRAGMA foreign_keys=ON;");
}

SqliteDatabase::~SqliteDatabase() {
    for (auto& [sql, statement] : _statements) sqlite3_finalize(statement);
    sqlite3_close(_db);
}

void SqliteDatabase::Fail(const std::string& what) const {
    throw DatabaseError(what + ": " + sqlite3_errmsg(_db));
}

void SqliteDatabase::Script(const std::string& sql) {
    std::lock_guard lock(_mutex);
    char* message = nullptr;
    if (sqlite3_exec(_db, sql.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
        std::string text = message ? message : "unknown fault";
        sqlite3_free(message);
        throw DatabaseError("sqlite: " + text);
    }
}

sqlite3_stmt* SqliteDatabase::Prepared(const std::string& sql) {
    auto found = _statements.find(sql);
    if (found != _statements.end()) return found->second;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v3(_db, sql.c_str(), static_cast<int>(sql.size()),
                           SQLITE_PREPARE_PERSISTENT, &statement, nullptr) != SQLITE_OK)
        Fail("sqlite prepare");
    _statements.emplace(sql, statement);
    return statement;
}

std::vector<SqlRow> SqliteDatabase::Run(const std::string& sql,
                                        const std::vector<SqlValue>& params) {
    std::lock_guard lock(_mutex);
    return RunLocked(sql, params);
}

std::vector<SqlRow> SqliteDatabase::RunLocked(const std::string& sql,
                                              const std::vector<SqlValue>& params) {
    sqlite3_stmt* statement = Prepared(sql);
    StatementReset reset{statement};
    for (size_t i = 0; i < params.size(); ++i) {
        std::string name = "$" + std::to_string(i + 1);
        int index = sqlite3_bind_parameter_index(statement, name.c_str());
        if (index == 0) continue;  // a parameter the statement does not use
        const SqlValue& value = params[i];
        int rc = SQLITE_OK;
        if (const auto* number = std::get_if<int64_t>(&value))
            rc = sqlite3_bind_int64(statement, index, *number);
        else if (const auto* text = std::get_if<std::string>(&value))
            rc = sqlite3_bind_text(statement, index, text->data(), static_cast<int>(text->size()),
                                   SQLITE_TRANSIENT);
        else
            rc = sqlite3_bind_null(statement, index);
        if (rc != SQLITE_OK) Fail("sqlite bind");
    }
    std::vector<SqlRow> rows;
    for (;;) {
        int rc = sqlite3_step(statement);
        if (rc == SQLITE_DONE) break;
        if (rc != SQLITE_ROW) Fail("sqlite step");
        SqlRow row;
        int columns = sqlite3_column_count(statement);
        for (int c = 0; c < columns; ++c) {
            switch (sqlite3_column_type(statement, c)) {
                case SQLITE_NULL:
                    row.emplace_back(std::monostate{});
                    break;
                case SQLITE_INTEGER:
                    row.emplace_back(int64_t{sqlite3_column_int64(statement, c)});
                    break;
                default: {
                    const auto* text =
                        reinterpret_cast<const char*>(sqlite3_column_text(statement, c));
                    row.emplace_back(std::string(
                        text ? text : "", static_cast<size_t>(sqlite3_column_bytes(statement, c))));
                }
            }
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

void SqliteDatabase::Transaction(const std::function<void(const StatementRunner& run)>& steps) {
    std::lock_guard lock(_mutex);
    Script("BEGIN IMMEDIATE");
    try {
        steps([this](const std::string& sql, const std::vector<SqlValue>& params) {
            return RunLocked(sql, params);
        });
        Script("COMMIT");
    } catch (...) {
        sqlite3_exec(_db, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

}  // namespace app::server
