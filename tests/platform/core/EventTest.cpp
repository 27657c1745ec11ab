#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Event.h"

namespace event_test {
namespace {

struct Listener {
    std::vector<std::string>* log;
    std::string name;
    void OnA(int v) { log->push_back(name + ".A" + std::to_string(v)); }
    void OnB(int v) { log->push_back(name + ".B" + std::to_string(v)); }
};

struct TrackedListener : platform::Tracked {
    int calls = 0;
    void On(int) { ++calls; }
};

TEST(Event, RaisesInOrderAddedAndEmptyRaiseDoesNothing) {
    platform::Event<int> e;
    e.Raise(1);
    EXPECT_FALSE(e.HasHandlers());
    std::vector<std::string> log;
    Listener a{&log, "a"}, b{&log, "b"};
    e.Add(&b, &Listener::OnA);
    e.Add(&a, &Listener::OnB);
    e.Raise(7);
    EXPECT_EQ(log, (std::vector<std::string>{"b.A7", "a.B7"}));
}

TEST(Event, RemoveMatchesOwnerAndMethodLikeADelegate) {
    platform::Event<int> e;
    std::vector<std::string> log;
    Listener a{&log, "a"}, b{&log, "b"};
    e.Add(&a, &Listener::OnA);
    e.Add(&a, &Listener::OnB);
    e.Add(&b, &Listener::OnA);
    e.Remove(&a, &Listener::OnA);
    e.Remove(&b, &Listener::OnB);  // never added: nothing happens
    e.Raise(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a.B1", "b.A1"}));
}

TEST(Event, AddedTwiceRemovesOneAtATime) {
    platform::Event<int> e;
    std::vector<std::string> log;
    Listener a{&log, "a"};
    e.Add(&a, &Listener::OnA);
    e.Add(&a, &Listener::OnA);
    e.Remove(&a, &Listener::OnA);
    e.Raise(2);
    EXPECT_EQ(log.size(), 1u);
}

TEST(Event, HandlersChangingTheListDuringARaiseSeeASnapshot) {
    platform::Event<> e;
    std::vector<std::string> log;
    std::function<void()> second = [&] { log.push_back("second"); };
    e.Add([&] {
        log.push_back("first");
        e.Clear();  // removes everything, the second still runs this time
        e.Add([&] { log.push_back("late"); });
    });
    e.Add(second);
    e.Raise();
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
    log.clear();
    e.Raise();
    EXPECT_EQ(log, (std::vector<std::string>{"late"}));
}

TEST(Event, HandlersOfDestroyedOwnersAreSkipped) {
    platform::Event<int> e;
    auto alive = std::make_unique<TrackedListener>();
    auto doomed = std::make_unique<TrackedListener>();
    e.Add(alive.get(), &TrackedListener::On);
    e.Add(doomed.get(), &TrackedListener::On);
    doomed.reset();
    e.Raise(1);
    EXPECT_EQ(alive->calls, 1);
}

}  // namespace
}  // namespace event_test
