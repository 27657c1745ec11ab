/*
 * Carries jobs from any thread to the main thread: Post finds the current worker under the worker
 * lock and queues the job, and Update drains the queue. Where both locks are needed, the worker
 * lock is taken before the queue's own; the reverse order could deadlock.
 */
#include "game/adverts/MainThreadWorker.h"

#include "platform/core/Log.h"
#include "platform/scene/TypeInfo.h"

namespace game {

namespace {
// Guards `wkr` itself: a network thread that posts while the main thread
// destroys the worker sees either the live worker or none.
std::mutex& WorkerLock() {
    static std::mutex lock;
    return lock;
}
}  // namespace

MainThreadWorker* MainThreadWorker::wkr = nullptr;

void MainThreadWorker::Describe(platform::TypeBuilder<MainThreadWorker>&) {}

void MainThreadWorker::AddJob(Job newJob) {
    std::lock_guard<std::mutex> hold(_lock);
    jobs.push_back(std::move(newJob));
}

bool MainThreadWorker::Post(Job newJob, platform::Log& log) {
    {
        // Held until the job is queued, so the worker cannot be destroyed between the null test
        // and AddJob.
        std::lock_guard<std::mutex> hold(WorkerLock());
        if (wkr) {
            wkr->AddJob(std::move(newJob));
            return true;
        }
    }
    log.Warning("MainThreadWorker: no worker between scenes; a job was dropped");
    return false;
}

void MainThreadWorker::Awake() {
    std::lock_guard<std::mutex> hold(WorkerLock());
    wkr = this;
}

void MainThreadWorker::Update() {
    Job job;
    while (Take(job)) {
        // The job has already left the queue here, so one that throws is not run again next frame.
        Job running = std::move(job);
        running();  // outside the lock: a job may add jobs
    }
}

void MainThreadWorker::OnDestroy() {
    std::lock_guard<std::mutex> hold(WorkerLock());
    // A newer worker may have taken over in its Awake; it must stay registered when the old one
    // goes.
    if (wkr == this) wkr = nullptr;
    std::lock_guard<std::mutex> holdJobs(_lock);
    jobs.clear();
}

MainThreadWorker::~MainThreadWorker() {
    std::lock_guard<std::mutex> hold(WorkerLock());
    if (wkr == this) wkr = nullptr;
}

size_t MainThreadWorker::Pending() const {
    std::lock_guard<std::mutex> hold(_lock);
    return jobs.size();
}

bool MainThreadWorker::Take(Job& job) {
    std::lock_guard<std::mutex> hold(_lock);
    if (jobs.empty()) return false;
    job = std::move(jobs.front());
    jobs.pop_front();
    return true;
}

}  // namespace game
