#include "app/server/ServerOptions.h"

#include <charconv>

namespace app::server {
namespace {

bool Whole(const std::string& text, int64_t low, int64_t high, int64_t& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size() && out >= low && out <= high;
}

}  // namespace

bool ServerOptions::UsesPostgres() const {
    return !pg.empty() || db.rfind("postgresql://", 0) == 0 || db.rfind("postgres://", 0) == 0;
}

std::string ServerOptions::Conninfo() const {
    return pg.empty() ? db : pg;
}

std::string ServerOptions::HelpText() {
    return "skyputt-server: the day's board; every run is replayed before it counts\n"
           "  --db FILE|postgresql://...  the board's database (default skyputt-board.db, SQLite)\n"
           "  --pg CONNINFO               a PostgreSQL connection string\n"
           "  --host ADDRESS --port N     where to listen (default 127.0.0.1:8088; 0: any free "
           "port)\n"
           "  --port-file FILE            write the port listened on\n"
           "  --verifiers N               verifier threads in the server (default 1)\n"
           "  --verify [--once]           a verifier process: no HTTP; --once stops on an empty "
           "queue\n"
           "  --http-threads N            request threads (default 8)\n"
           "  --lease-seconds N           how long a verifier holds a run (default 60)\n"
           "  --memory-mb N               the process's address-space limit\n"
           "  --submits-per-minute N      per address and per player (default 12)\n"
           "  --reads-per-minute N        per address (default 600)\n"
           "  --days-open N               days back a run still counts (default 2)\n";
}

ServerOptions ServerOptions::Parse(const std::vector<std::string>& args, std::string& error) {
    ServerOptions o;
    for (size_t i = 0; i < args.size() && error.empty(); ++i) {
        const std::string& arg = args[i];
        auto value = [&]() -> std::string {
            if (i + 1 >= args.size()) {
                error = arg + " needs a value";
                return {};
            }
            return args[++i];
        };
        auto number = [&](int64_t low, int64_t high) -> int64_t {
            std::string text = value();
            int64_t out = 0;
            if (error.empty() && !Whole(text, low, high, out))
                error = arg + " takes a whole number from " + std::to_string(low) + " to " +
                        std::to_string(high);
            return out;
        };
        if (arg == "--help")
            o.help = true;
        else if (arg == "--db")
            o.db = value();
        else if (arg == "--pg")
            o.pg = value();
        else if (arg == "--host")
            o.host = value();
        else if (arg == "--port")
            o.port = static_cast<int>(number(0, 65535));
        else if (arg == "--port-file")
            o.portFile = value();
        else if (arg == "--verifiers")
            o.verifiers = static_cast<int>(number(0, 256));
        else if (arg == "--verify")
            o.verify = true;
        else if (arg == "--once")
            o.once = true;
        else if (arg == "--http-threads")
            o.httpThreads = static_cast<int>(number(1, 1024));
        else if (arg == "--lease-seconds")
            o.leaseSeconds = number(1, 86400);
        else if (arg == "--memory-mb")
            o.memoryMegabytes = static_cast<int>(number(64, 1 << 20));
        else if (arg == "--submits-per-minute") {
            o.limits.submitsPerMinute = static_cast<double>(number(1, 1000000));
            o.limits.submitBurst = o.limits.submitsPerMinute / 2 + 1;
        } else if (arg == "--reads-per-minute") {
            o.limits.readsPerMinute = static_cast<double>(number(1, 10000000));
            o.limits.readBurst = o.limits.readsPerMinute / 5 + 1;
        } else if (arg == "--days-open")
            o.limits.daysOpen = static_cast<int>(number(0, 365));
        else
            error = "unknown option " + arg + " (see --help)";
    }
    if (error.empty() && o.once && !o.verify) error = "--once goes with --verify";
    return o;
}

}  // namespace app::server
