#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "game/adverts/MainThreadWorker.h"
#include "platform/core/Ref.h"
#include "platform/scene/Scene.h"
#include "support/GameTestContext.h"

namespace main_thread_worker_test {
namespace {

using game::MainThreadWorker;

/// A scene of one worker; each reload makes a new one.
class WorkerTest : public testing::Test {
protected:
    void SetUp() override {
        ctx.Build([this](platform::Scene& s) {
            worker = s.CreateObject("Worker")->AddComponent<MainThreadWorker>();
        });
    }
    int Dropped() {
        int n = 0;
        for (const auto& e : ctx.log().Entries())
            n += e.text.find("a job was dropped") != std::string::npos;
        return n;
    }

    support::GameTestContext ctx;
    MainThreadWorker* worker = nullptr;
};

TEST_F(WorkerTest, TheWorkerOfTheSceneTakesJobsAndANewSceneHandsThemToItsOwn) {
    EXPECT_EQ(MainThreadWorker::wkr, worker);
    platform::Ref<MainThreadWorker> first(worker);
    ctx.engine().LoadScene();
    ctx.Frames(1);
    EXPECT_FALSE(first);  // gone with its scene
    EXPECT_EQ(MainThreadWorker::wkr, worker);
}

TEST_F(WorkerTest, TwoJobsFromAnotherThreadBetweenFramesRunInOrderInTheNextFrame) {
    std::vector<int> ran;
    std::thread network([&] {
        MainThreadWorker::Post([&] { ran.push_back(1); }, ctx.log());
        MainThreadWorker::Post([&] { ran.push_back(2); }, ctx.log());
    });
    network.join();
    EXPECT_TRUE(ran.empty());  // nothing runs off the main thread
    ctx.Frames(1);
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
}

TEST_F(WorkerTest, JobsPostedFromManyThreadsWhileFramesRunAllRunInEachThreadsOrder) {
    constexpr int kThreads = 4, kJobs = 400;
    std::vector<std::vector<int>> ran(kThreads);  // written by jobs, on the main thread only
    std::atomic<int> finished{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            for (int j = 0; j < kJobs; ++j)
                MainThreadWorker::Post([&ran, t, j] { ran[t].push_back(j); }, ctx.log());
            ++finished;
        });
    while (finished.load() < kThreads) ctx.Frames(1);
    for (auto& t : threads) t.join();
    ctx.Frames(1);
    for (int t = 0; t < kThreads; ++t) {
        ASSERT_EQ(ran[t].size(), static_cast<size_t>(kJobs)) << t;
        for (int j = 0; j < kJobs; ++j) ASSERT_EQ(ran[t][j], j) << t;
    }
    EXPECT_EQ(worker->Pending(), 0u);
}

TEST_F(WorkerTest, AJobAddedWhileTheQueueEmptiesRunsInTheSameFrame) {
    bool second = false;
    worker->AddJob([&] { worker->AddJob([&] { second = true; }); });
    ctx.Frames(1);
    EXPECT_TRUE(second);
}

TEST_F(WorkerTest, AFailingJobEndsThisFramesRunAndTheRestRunInTheNext) {
    std::vector<int> ran;
    worker->AddJob([&] { ran.push_back(1); });
    ctx.ExpectErrorLog("job failed");
    worker->AddJob([] { throw std::runtime_error("job failed"); });
    worker->AddJob([&] { ran.push_back(3); });
    ctx.Frames(1);
    EXPECT_EQ(ran, (std::vector<int>{1}));
    EXPECT_EQ(ctx.log().Count(platform::LogLevel::Error), 1u);
    ctx.Frames(1);
    EXPECT_EQ(ran, (std::vector<int>{1, 3}));
}

TEST_F(WorkerTest, JobsQueuedWhenItsSceneUnloadsAreDropped) {
    bool ran = false;
    worker->AddJob([&] { ran = true; });
    ctx.scene().DestroyImmediate(&worker->object());
    EXPECT_EQ(MainThreadWorker::wkr, nullptr);
    ctx.Frames(2);
    EXPECT_FALSE(ran);
}

TEST_F(WorkerTest, WithNoWorkerAJobIsDroppedWithOneLogLineAndNeverRuns) {
    ctx.scene().DestroyImmediate(&worker->object());
    bool ran = false;
    std::thread network(
        [&] { EXPECT_FALSE(MainThreadWorker::Post([&] { ran = true; }, ctx.log())); });
    network.join();
    EXPECT_EQ(Dropped(), 1);
    ctx.engine().LoadScene();
    ctx.Frames(2);
    EXPECT_FALSE(ran);
    // The next scene's worker takes jobs again.
    EXPECT_TRUE(MainThreadWorker::Post([&] { ran = true; }, ctx.log()));
    ctx.Frames(1);
    EXPECT_TRUE(ran);
}

TEST_F(WorkerTest, PostsRacingSceneReloadsRunOrAreDroppedButNeverReachAGoneWorker) {
    std::atomic<bool> stop{false};
    std::atomic<int> posted{0}, refused{0};
    ASSERT_EQ(MainThreadWorker::wkr, worker) << "at start";
    int ran = 0;  // main thread only
    std::thread network([&] {
        while (!stop.load()) {
            if (MainThreadWorker::Post([&ran] { ++ran; }, ctx.log())) {
                ++posted;
            } else {
                ++refused;
            }
            std::this_thread::yield();
        }
    });
    // Reloads go on until the network has had plenty of jobs taken across them
    // (most posts may land while a scene is being built, when there is no worker).
    for (int reload = 0; reload < 30 || (posted.load() < 50 && reload < 100000); ++reload) {
        ctx.engine().LoadScene();
        ctx.Frames(2);
        ASSERT_EQ(MainThreadWorker::wkr, worker) << reload;  // the new scene's worker took over
    }
    stop = true;
    network.join();
    ctx.Frames(1);
    EXPECT_GT(posted.load(), 0) << refused.load();
    EXPECT_LE(ran, posted.load());  // jobs queued at an unload are dropped
    // One line for each (counted, as the capture keeps only the latest lines).
    EXPECT_EQ(ctx.log().Count(platform::LogLevel::Warning), static_cast<size_t>(refused.load()));
}

}  // namespace
}  // namespace main_thread_worker_test
