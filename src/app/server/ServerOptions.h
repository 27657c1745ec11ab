#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "app/server/BoardService.h"

namespace app::server {

/// skyputt-server's command line.
struct ServerOptions {
    std::string db = "skyputt-board.db";  ///< a SQLite file, or a postgresql:// address
    std::string pg;                       ///< a PostgreSQL connection string (--pg)
    std::string host = "127.0.0.1";
    int port = 8088;
    std::string portFile;  ///< where the bound port is written (for --port 0)
    int verifiers = 1;     ///< verifier threads in the server
    bool verify = false;   ///< a verifier process: no HTTP, only the queue
    bool once = false;     ///< with --verify: stop when the queue is empty
    int httpThreads = 8;
    int64_t leaseSeconds = 60;
    int memoryMegabytes = 0;  ///< an address-space limit for the process; 0: none
    BoardLimits limits;
    bool help = false;

    bool UsesPostgres() const;
    /// The connection string for PostgreSQL (--pg, or --db's address).
    std::string Conninfo() const;

    /// The options, or a message in `error`.
    static ServerOptions Parse(const std::vector<std::string>& args, std::string& error);
    static std::string HelpText();
};

}  // namespace app::server
