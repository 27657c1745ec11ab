#pragma once
#include <vector>

#include "app/server/Database.h"

namespace app::server {

/// One step of the board's schema. Steps are applied in order of their numbers and
/// each one's number is recorded in schema_migrations, so a database of any age is
/// brought to the newest schema, SQLite and PostgreSQL alike.
struct Migration {
    int number;
    const char* sql;
};

class Migrations {
public:
    /// Every step, oldest first.
    static const std::vector<Migration>& All();
    /// Applies the steps the database has not had yet, each in a transaction with
    /// its record, so two servers starting at once apply each step once. Returns
    /// the number of steps applied.
    static int Apply(Database& db);
    /// The newest step the database has had (0 for a new one).
    static int Version(Database& db);
};

}  // namespace app::server
