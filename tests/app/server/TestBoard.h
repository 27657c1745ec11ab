#pragma once
#include <memory>
#include <string>

#include "app/server/BoardStore.h"
#include "app/server/ServerOptions.h"
#include "support/TempFolder.h"

namespace test_board {

/// A board store of its own for one test, on SQLite in a temporary folder or on
/// the PostgreSQL server the test script started (SKYPUTT_TEST_PG, a connection
/// string) in a schema of its own, dropped when the test ends.
class TestBoard {
public:
    /// `backend`: "sqlite" or "postgres".
    explicit TestBoard(const std::string& backend);
    ~TestBoard();

    /// Whether the backend is there (PostgreSQL only when the script started one).
    static bool Available(const std::string& backend);
    /// The store, migrated.
    app::server::BoardStore& store() { return *_store; }
    /// Options that open the same database (for a child process).
    const app::server::ServerOptions& options() const { return _options; }
    /// Another store on the same database, as a second server process would have.
    std::unique_ptr<app::server::BoardStore> OpenAnother() const;

private:
    support::TempFolder _folder{"board"};
    std::string _schema;
    app::server::ServerOptions _options;
    std::unique_ptr<app::server::BoardStore> _store;
};

}  // namespace test_board
