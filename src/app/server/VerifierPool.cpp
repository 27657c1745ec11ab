#include "app/server/VerifierPool.h"

#include <chrono>
#include <ctime>

#include "app/replay/Base64Url.h"
#include "platform/core/Calendar.h"

namespace app::server {

VerifierPool::VerifierPool(BoardStore& store, Settings settings, VerifierMaker makeVerifier,
                           LogLine log)
    : _store(store),
      _settings(std::move(settings)),
      _makeVerifier(std::move(makeVerifier)),
      _log(std::move(log)) {}

VerifierPool::~VerifierPool() {
    Stop();
}

void VerifierPool::Start() {
    for (int i = 0; i < _settings.threads; ++i) _threads.emplace_back([this, i] { Loop(i); });
}

void VerifierPool::Stop() {
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _wake.notify_all();
    for (std::thread& thread : _threads) thread.join();
    _threads.clear();
}

void VerifierPool::Wake() {
    _wake.notify_one();
}

bool VerifierPool::VerifyOne(RunVerifier& verifier, const std::string& worker) {
    auto claimed = _store.Claim(worker, static_cast<int64_t>(std::time(nullptr)),
                                _settings.leaseSeconds, _settings.build);
    if (!claimed) {
        SweepClosedDays();
        return false;
    }
    Verdict verdict;
    if (claimed->attempts > BoardStore::kMaxAttempts) {
        verdict = Verdict::Refused("its replay never finished in " +
                                   std::to_string(BoardStore::kMaxAttempts) + " tries");
    } else if (auto bytes = replay::Base64Url::Decode(claimed->body)) {
        try {
            verdict = verifier.Verify(*bytes);
        } catch (const std::exception& fault) {
            verdict = Verdict::Refused(std::string("its replay failed: ") + fault.what());
        }
    } else {
        verdict = Verdict::Refused("its stored form does not read");
    }
    if (verdict.counted && verdict.day != claimed->day) {
        verdict = Verdict::Refused("it replays the course of " + verdict.day + ", not of " +
                                   claimed->day);
    }
    if (!_store.Settle(claimed->hash, worker, verdict)) {
        _log("run " + claimed->hash +
             ": its lease ran out before the verdict; another verifier has it");
        return true;
    }
    ++_settled;
    if (!verdict.counted) _log("run " + claimed->hash + " refused: " + verdict.reason);
    return true;
}

void VerifierPool::SweepClosedDays() {
    int64_t now = static_cast<int64_t>(std::time(nullptr));
    int64_t last = _lastSweep.load();
    // Once a minute is plenty: a day closes once a day.
    if (now < last + 60 || !_lastSweep.compare_exchange_strong(last, now)) return;
    auto firstOpen = static_cast<platform::DayNumber>(now / 86400 - _settings.daysOpen);
    if (int64_t refused = _store.RefuseUnverified(platform::DayText(firstOpen)); refused > 0)
        _log(std::to_string(refused) +
             " runs refused: no verifier of their version came before their day closed");
}

void VerifierPool::Loop(int index) {
    std::unique_ptr<RunVerifier> verifier = _makeVerifier();
    std::string worker = _settings.name + "/" + std::to_string(index);
    while (!_stopping) {
        bool worked = false;
        try {
            worked = VerifyOne(*verifier, worker);
        } catch (const std::exception& fault) {
            _log(std::string("verifier ") + worker + ": " + fault.what());
        }
        if (worked) continue;
        std::unique_lock lock(_mutex);
        _wake.wait_for(lock, std::chrono::milliseconds(_settings.idleMilliseconds),
                       [this] { return _stopping.load(); });
    }
}

}  // namespace app::server
