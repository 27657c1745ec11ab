#include "app/server/PostgresDatabase.h"

#include <libpq-fe.h>

namespace app::server {
namespace {

/// Frees a result however the call leaves.
struct ResultHolder {
    PGresult* result;
    ~ResultHolder() { PQclear(result); }
};

std::string ConnectionFault(pg_conn* conn) {
    std::string message = conn ? PQerrorMessage(conn) : "out of memory";
    while (!message.empty() && (message.back() == '\n' || message.back() == ' '))
        message.pop_back();
    return "postgresql: " + message;
}

void CheckResult(pg_conn* conn, PGresult* result) {
    ExecStatusType status = PQresultStatus(result);
    if (status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK) return;
    const char* field = result ? PQresultErrorMessage(result) : nullptr;
    std::string message = field && *field ? field : PQerrorMessage(conn);
    while (!message.empty() && message.back() == '\n') message.pop_back();
    throw DatabaseError("postgresql: " + message);
}

}  // namespace

PostgresDatabase::Connection::~Connection() {
    PQfinish(conn);
}

/// A connection taken from the pool for one call, handed back when the call ends.
class PostgresDatabase::Lease {
public:
    explicit Lease(PostgresDatabase& pool) : _pool(pool), _connection(pool.Take()) {}
    ~Lease() { _pool.Give(std::move(_connection)); }
    Connection& operator*() { return *_connection; }
    /// Makes the connection work again after a fault that broke it.
    bool Repair() {
        if (PQstatus(_connection->conn) == CONNECTION_OK) return false;
        PQreset(_connection->conn);
        _connection->prepared.clear();
        return PQstatus(_connection->conn) == CONNECTION_OK;
    }

private:
    PostgresDatabase& _pool;
    std::unique_ptr<Connection> _connection;
};

PostgresDatabase::PostgresDatabase(std::string conninfo, size_t connections)
    : _conninfo(std::move(conninfo)), _limit(connections < 1 ? 1 : connections) {
    _open = 1;
    Give(Connect());
}

PostgresDatabase::~PostgresDatabase() = default;

std::unique_ptr<PostgresDatabase::Connection> PostgresDatabase::Connect() {
    auto connection = std::make_unique<Connection>();
    connection->conn = PQconnectdb(_conninfo.c_str());
    if (PQstatus(connection->conn) != CONNECTION_OK)
        throw DatabaseError(ConnectionFault(connection->conn));
    ScriptOn(*connection, "SET client_min_messages = warning");
    return connection;
}

std::unique_ptr<PostgresDatabase::Connection> PostgresDatabase::Take() {
    std::unique_lock lock(_mutex);
    _freed.wait(lock, [this] { return !_idle.empty() || _open < _limit; });
    if (!_idle.empty()) {
        auto connection = std::move(_idle.back());
        _idle.pop_back();
        return connection;
    }
    ++_open;  // counted before the slow connect, so others wait rather than open more
    lock.unlock();
    try {
        return Connect();
    } catch (...) {
        std::lock_guard relock(_mutex);
        --_open;
        _freed.notify_one();
        throw;
    }
}

void PostgresDatabase::Give(std::unique_ptr<Connection> connection) {
    std::lock_guard lock(_mutex);
    _idle.push_back(std::move(connection));
    _freed.notify_one();
}

void PostgresDatabase::ScriptOn(Connection& connection, const std::string& sql) {
    ResultHolder held{PQexec(connection.conn, sql.c_str())};
    CheckResult(connection.conn, held.result);
}

std::vector<SqlRow> PostgresDatabase::RunOn(Connection& connection, const std::string& sql,
                                            const std::vector<SqlValue>& params) {
    auto found = connection.prepared.find(sql);
    if (found == connection.prepared.end()) {
        std::string name = "s" + std::to_string(connection.prepared.size() + 1);
        ResultHolder held{PQprepare(connection.conn, name.c_str(), sql.c_str(), 0, nullptr)};
        CheckResult(connection.conn, held.result);
        found = connection.prepared.emplace(sql, name).first;
    }
    std::vector<std::string> texts(params.size());
    std::vector<const char*> values(params.size(), nullptr);
    for (size_t i = 0; i < params.size(); ++i) {
        if (std::holds_alternative<std::monostate>(params[i])) continue;
        texts[i] = SqlText(params[i]);
        values[i] = texts[i].c_str();
    }
    ResultHolder held{PQexecPrepared(connection.conn, found->second.c_str(),
                                     static_cast<int>(values.size()), values.data(), nullptr,
                                     nullptr, 0)};
    CheckResult(connection.conn, held.result);
    std::vector<SqlRow> rows;
    int count = PQntuples(held.result), columns = PQnfields(held.result);
    for (int r = 0; r < count; ++r) {
        SqlRow row;
        for (int c = 0; c < columns; ++c) {
            if (PQgetisnull(held.result, r, c))
                row.emplace_back(std::monostate{});
            else
                row.emplace_back(std::string(PQgetvalue(held.result, r, c),
                                             static_cast<size_t>(PQgetlength(held.result, r, c))));
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

void PostgresDatabase::Script(const std::string& sql) {
    Lease lease(*this);
    try {
        ScriptOn(*lease, sql);
    } catch (const DatabaseError&) {
        if (!lease.Repair()) throw;
        ScriptOn(*lease, sql);
    }
}

std::vector<SqlRow> PostgresDatabase::Run(const std::string& sql,
                                          const std::vector<SqlValue>& params) {
    Lease lease(*this);
    try {
        return RunOn(*lease, sql, params);
    } catch (const DatabaseError&) {
        if (!lease.Repair()) throw;
        return RunOn(*lease, sql, params);
    }
}

void PostgresDatabase::Transaction(const std::function<void(const StatementRunner& run)>& steps) {
    Lease lease(*this);
    lease.Repair();
    Connection& connection = *lease;
    ScriptOn(connection, "BEGIN");
    try {
        steps([&connection](const std::string& sql, const std::vector<SqlValue>& params) {
            return RunOn(connection, sql, params);
        });
        ScriptOn(connection, "COMMIT");
    } catch (...) {
        PGresult* result = PQexec(connection.conn, "ROLLBACK");
        PQclear(result);
        throw;
    }
}

}  // namespace app::server
