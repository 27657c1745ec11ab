#include "app/server/TestBoard.h"

#include <cstdlib>
#include <random>

#include "app/server/BoardServer.h"
#include "app/server/PostgresDatabase.h"

namespace test_board {

static std::string PostgresAddress() {
    const char* address = std::getenv("SKYPUTT_TEST_PG");
    return address ? address : "";
}

bool TestBoard::Available(const std::string& backend) {
    return backend == "sqlite" || !PostgresAddress().empty();
}

TestBoard::TestBoard(const std::string& backend) {
    _options.httpThreads = 4;
    if (backend == "sqlite") {
        _options.db = (_folder / "board.db").string();
    } else {
        std::random_device entropy;
        _schema = "t" + std::to_string(entropy()) + std::to_string(entropy());
        app::server::PostgresDatabase admin(PostgresAddress(), 1);
        admin.Script("CREATE SCHEMA " + _schema);  // a name made here, of digits
        _options.pg = PostgresAddress() + " options='-csearch_path=" + _schema + "'";
    }
    _store = app::server::BoardServer::OpenStore(_options);
    _store->Migrate();
}

TestBoard::~TestBoard() {
    _store.reset();
    if (_schema.empty()) return;
    app::server::PostgresDatabase admin(PostgresAddress(), 1);
    admin.Script("DROP SCHEMA " + _schema + " CASCADE");
}

std::unique_ptr<app::server::BoardStore> TestBoard::OpenAnother() const {
    return app::server::BoardServer::OpenStore(_options);
}

}  // namespace test_board
