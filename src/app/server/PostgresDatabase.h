#pragma once
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "app/server/Database.h"

struct pg_conn;

namespace app::server {

/// The board on a PostgreSQL server (libpq): a small pool of connections, each with
/// its statements prepared once on it. A connection that broke is reset and the
/// statement tried once more on it.
class PostgresDatabase final : public Database {
public:
    /// Connects once (so a bad address fails at start). Throws DatabaseError; its
    /// message never holds the connection string, which may carry a password.
    PostgresDatabase(std::string conninfo, size_t connections);
    ~PostgresDatabase() override;
    PostgresDatabase(const PostgresDatabase&) = delete;
    PostgresDatabase& operator=(const PostgresDatabase&) = delete;

    Kind kind() const override { return Kind::Postgres; }
    void Script(const std::string& sql) override;
    std::vector<SqlRow> Run(const std::string& sql, const std::vector<SqlValue>& params) override;
    void Transaction(const std::function<void(const StatementRunner& run)>& steps) override;

private:
    struct Connection {
        pg_conn* conn = nullptr;
        std::map<std::string, std::string> prepared;  // statement text -> its name here
        ~Connection();
    };
    class Lease;

    std::unique_ptr<Connection> Connect();
    std::unique_ptr<Connection> Take();
    void Give(std::unique_ptr<Connection> connection);
    static std::vector<SqlRow> RunOn(Connection& connection, const std::string& sql,
                                     const std::vector<SqlValue>& params);
    static void ScriptOn(Connection& connection, const std::string& sql);

    std::string _conninfo;
    size_t _limit;
    size_t _open = 0;
    std::mutex _mutex;
    std::condition_variable _freed;
    std::vector<std::unique_ptr<Connection>> _idle;
};

}  // namespace app::server
