#pragma once
#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "app/server/BoardStore.h"
#include "app/server/Verdict.h"

namespace app::server {

/// Verifiers: threads that take runs from the queue table, replay them and record
/// the verdict. Each holds a lease on the run it plays; a verifier that dies (its
/// process killed) leaves the run to be taken again once the lease runs out.
class VerifierPool {
public:
    struct Settings {
        int threads = 1;
        std::string name;            ///< the workers' names start with it (host and process)
        int64_t leaseSeconds = 60;   ///< longer than the longest replay the verifier allows
        int idleMilliseconds = 200;  ///< the wait before looking at an empty queue again
        std::string build;           ///< the version whose runs it takes (the game's own)
        int daysOpen = 2;            ///< runs queued for an older day are refused when idle
    };
    /// Makes a verifier for each thread (a verifier need not be shared).
    using VerifierMaker = std::function<std::unique_ptr<RunVerifier>()>;
    /// A line for the log: a refused run's reason, a fault.
    using LogLine = std::function<void(const std::string&)>;

    VerifierPool(BoardStore& store, Settings settings, VerifierMaker makeVerifier, LogLine log);
    ~VerifierPool();

    void Start();
    /// Asks the threads to stop after the run each is playing, and waits for them.
    void Stop();
    /// Wakes an idle verifier: a run was queued.
    void Wake();
    /// Takes and settles one run on this thread; false when the queue had none.
    /// (`--verify --once` and the tests.)
    bool VerifyOne(RunVerifier& verifier, const std::string& worker);
    /// Runs verified so far by this pool.
    int64_t settled() const { return _settled; }

private:
    void Loop(int index);
    void SweepClosedDays();

    BoardStore& _store;
    Settings _settings;
    VerifierMaker _makeVerifier;
    LogLine _log;
    std::atomic<bool> _stopping{false};
    std::atomic<int64_t> _settled{0};
    std::atomic<int64_t> _lastSweep{0};
    std::mutex _mutex;
    std::condition_variable _wake;
    std::vector<std::thread> _threads;
};

}  // namespace app::server
