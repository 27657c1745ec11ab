#pragma once
#include <deque>
#include <functional>
#include <mutex>

#include "platform/scene/Component.h"

namespace platform {
class Log;
}  // namespace platform

namespace game {

/// The queue through which the advert network's callbacks reach game code: a
/// job appended from any thread runs on the main thread at the next frame.
/// The scene holds one; each scene load makes a new one, which takes over `wkr`.
class MainThreadWorker : public platform::Component {
public:
    SKYPUTT_COMPONENT(MainThreadWorker)
    using Job = std::function<void()>;

    /// The worker that takes jobs, or null between a scene's unload and the
    /// next worker. Read and written only under the worker lock (see Post).
    static MainThreadWorker* wkr;

    /// Appends a job to this worker's queue; callable from any thread.
    void AddJob(Job newJob);
    /// Appends a job to the worker of the moment, from any thread. With no
    /// worker (a scene is being replaced) the job is dropped with one log line
    /// instead of reaching a worker that is gone. False when it was dropped.
    static bool Post(Job newJob, platform::Log& log);

    /// When created, it becomes `wkr`.
    void Awake() override;
    /// Runs every job queued, oldest first; a job added meanwhile runs too. A
    /// job that fails ends this frame's run; the rest run at the next frame.
    void Update() override;
    /// Lets go of `wkr`; its queued jobs are dropped with it.
    void OnDestroy() override;
    /// A worker that goes without OnDestroy lets go of `wkr` too.
    ~MainThreadWorker() override;

    /// Jobs waiting now.
    size_t Pending() const;

    static void Describe(platform::TypeBuilder<MainThreadWorker>& t);

private:
    bool Take(Job& job);

    mutable std::mutex _lock;  // guards jobs
    std::deque<Job> jobs;
};

}  // namespace game
