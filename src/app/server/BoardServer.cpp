#include "app/server/BoardServer.h"

#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <iostream>
#include <mutex>
#include <thread>

#include "app/replay/GameVersion.h"
#include "app/server/HttpFront.h"
#include "app/server/PostgresDatabase.h"
#include "app/server/ReplayVerifier.h"
#include "app/server/SqliteDatabase.h"
#include "app/server/VerifierPool.h"

namespace app::server {
namespace {

std::string WorkerName() {
    char host[256] = {};
    gethostname(host, sizeof host - 1);
    return std::string(host) + ":" + std::to_string(getpid());
}

/// Lines from several threads, one whole line at a time.
VerifierPool::LogLine LogTo(std::ostream& err) {
    auto mutex = std::make_shared<std::mutex>();
    return [&err, mutex](const std::string& line) {
        std::lock_guard lock(*mutex);
        err << "skyputt-server: " << line << std::endl;
    };
}

/// SIGINT and SIGTERM are taken by one thread that calls `stop`, so the rest
/// of the program never runs in a signal handler.
class StopSignals {
public:
    StopSignals() {
        sigemptyset(&_set);
        sigaddset(&_set, SIGINT);
        sigaddset(&_set, SIGTERM);
        pthread_sigmask(SIG_BLOCK, &_set, nullptr);
    }
    void OnStop(std::function<void()> stop) {
        _thread = std::thread([this, stop = std::move(stop)] {
            int signal = 0;
            sigwait(&_set, &signal);
            stop();
        });
        _thread.detach();
    }

private:
    sigset_t _set;
    std::thread _thread;
};

void LimitMemory(int megabytes) {
    if (megabytes <= 0) return;
    rlimit limit{};
    limit.rlim_cur = limit.rlim_max = static_cast<rlim_t>(megabytes) * 1024 * 1024;
    setrlimit(RLIMIT_AS, &limit);
}

int Serve(const ServerOptions& options, BoardStore& store, StopSignals& signals,
          std::ostream& err) {
    BoardService service(store, options.limits, BoardClock::System());
    HttpFront::Settings http;
    http.host = options.host;
    http.port = options.port;
    http.threads = options.httpThreads;
    HttpFront front(service, http);
    std::string error;
    if (!front.Bind(error)) {
        err << "skyputt-server: " << error << std::endl;
        return 1;
    }
    VerifierPool::Settings settings;
    settings.threads = options.verifiers;
    settings.name = WorkerName();
    settings.leaseSeconds = options.leaseSeconds;
    settings.build = std::string(replay::GameVersion());
    settings.daysOpen = options.limits.daysOpen;
    VerifierPool pool(
        store, settings, [] { return std::make_unique<ReplayVerifier>(); }, LogTo(err));
    front.OnQueued([&pool] { pool.Wake(); });
    pool.Start();
    if (!options.portFile.empty()) std::ofstream(options.portFile) << front.port() << "\n";
    err << "skyputt-server: the board listens on " << options.host << ":" << front.port()
        << std::endl;
    signals.OnStop([&front] { front.Stop(); });
    front.Serve();
    pool.Stop();
    err << "skyputt-server: stopped" << std::endl;
    return 0;
}

int VerifyOnly(const ServerOptions& options, BoardStore& store, StopSignals& signals,
               std::ostream& err) {
    VerifierPool::Settings settings;
    settings.name = WorkerName();
    settings.leaseSeconds = options.leaseSeconds;
    settings.build = std::string(replay::GameVersion());
    settings.daysOpen = options.limits.daysOpen;
    auto log = LogTo(err);
    VerifierPool pool(
        store, settings, [] { return std::make_unique<ReplayVerifier>(); }, log);
    ReplayVerifier verifier;
    std::atomic<bool> stopping{false};
    signals.OnStop([&stopping] { stopping = true; });
    err << "skyputt-server: verifier " << settings.name << " takes runs" << std::endl;
    while (!stopping) {
        bool worked = false;
        try {
            worked = pool.VerifyOne(verifier, settings.name);
        } catch (const std::exception& fault) {
            log(std::string("verifier: ") + fault.what());
        }
        if (worked) continue;
        if (options.once) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(settings.idleMilliseconds));
    }
    return 0;
}

}  // namespace

std::unique_ptr<BoardStore> BoardServer::OpenStore(const ServerOptions& options) {
    std::unique_ptr<Database> db;
    if (options.UsesPostgres())
        db = std::make_unique<PostgresDatabase>(
            options.Conninfo(), static_cast<size_t>(options.httpThreads + options.verifiers + 1));
    else
        db = std::make_unique<SqliteDatabase>(options.db);
    return std::make_unique<BoardStore>(std::move(db));
}

int BoardServer::Run(const ServerOptions& options, std::ostream& err) {
    StopSignals signals;  // blocked before any thread starts, so every thread keeps them blocked
    std::unique_ptr<BoardStore> store;
    try {
        store = OpenStore(options);
        int applied = store->Migrate();
        if (applied > 0)
            err << "skyputt-server: schema brought up to step " << applied << std::endl;
    } catch (const DatabaseError& fault) {
        err << "skyputt-server: " << fault.what() << std::endl;
        return 1;
    }
    LimitMemory(options.memoryMegabytes);
    return options.verify ? VerifyOnly(options, *store, signals, err)
                          : Serve(options, *store, signals, err);
}

}  // namespace app::server
