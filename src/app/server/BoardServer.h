#pragma once
#include <iosfwd>
#include <memory>

#include "app/server/BoardStore.h"
#include "app/server/ServerOptions.h"

namespace app::server {

/// The program: opens the database and brings its schema up to date, then serves
/// the board with its verifier threads, or (--verify) only verifies, until SIGINT
/// or SIGTERM.
class BoardServer {
public:
    /// The store on the database the options name. Throws DatabaseError.
    static std::unique_ptr<BoardStore> OpenStore(const ServerOptions& options);
    /// The whole run; returns the exit code.
    static int Run(const ServerOptions& options, std::ostream& err);
};

}  // namespace app::server
