#pragma once
#include <filesystem>
#include <map>
#include <mutex>

#include "app/server/Database.h"

struct sqlite3;
struct sqlite3_stmt;

namespace app::server {

/// The board in one SQLite file: one connection, used by one thread at a time, its
/// statements prepared once and kept. Write-ahead logging lets worker processes on the
/// same file read while another writes; a busy file is waited on, not failed.
class SqliteDatabase final : public Database {
public:
    /// Opens (or makes) the file. Throws DatabaseError.
    explicit SqliteDatabase(const std::filesystem::path& file);
    ~SqliteDatabase() override;
    SqliteDatabase(const SqliteDatabase&) = delete;
    SqliteDatabase& operator=(const SqliteDatabase&) = delete;

    Kind kind() const override { return Kind::Sqlite; }
    void Script(const std::string& sql) override;
    std::vector<SqlRow> Run(const std::string& sql, const std::vector<SqlValue>& params) override;
    void Transaction(const std::function<void(const StatementRunner& run)>& steps) override;

private:
    std::vector<SqlRow> RunLocked(const std::string& sql, const std::vector<SqlValue>& params);
    sqlite3_stmt* Prepared(const std::string& sql);
    [[noreturn]] void Fail(const std::string& what) const;

    std::recursive_mutex _mutex;
    sqlite3* _db = nullptr;
    std::map<std::string, sqlite3_stmt*> _statements;
};

}  // namespace app::server
