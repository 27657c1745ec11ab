#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace app::server {

/// A database fault (a lost connection, a broken file, a statement it refused).
class DatabaseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One value bound to a statement's $N or read from a row: nothing (NULL), a whole
/// number or text.
using SqlValue = std::variant<std::monostate, int64_t, std::string>;
using SqlRow = std::vector<SqlValue>;

/// A value's text, or `fallback` for NULL.
std::string SqlText(const SqlValue& value, const std::string& fallback = {});
/// A value as a whole number (a PostgreSQL row reads as text), or `fallback`.
int64_t SqlNumber(const SqlValue& value, int64_t fallback = 0);

/// The few things the board asks of a database, so SQLite and PostgreSQL serve the
/// same schema, the same migrations and the same statements. Every value reaches a
/// statement as a bound parameter ($1, $2, ... in the statement's text): no SQL is
/// ever made from a value.
class Database {
public:
    enum class Kind { Sqlite, Postgres };
    virtual ~Database() = default;

    virtual Kind kind() const = 0;
    /// Runs fixed text of one or more statements with no parameters (a migration).
    virtual void Script(const std::string& sql) = 0;
    /// Runs one statement with its parameters and returns its rows. Safe to call
    /// from several threads at once.
    virtual std::vector<SqlRow> Run(const std::string& sql,
                                    const std::vector<SqlValue>& params) = 0;
    /// Runs `steps` inside one transaction on one connection; a throw rolls it back.
    /// `steps` calls `run` for each statement.
    using StatementRunner =
        std::function<std::vector<SqlRow>(const std::string&, const std::vector<SqlValue>&)>;
    virtual void Transaction(const std::function<void(const StatementRunner& run)>& steps) = 0;
};

}  // namespace app::server
