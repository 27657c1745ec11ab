#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <string>

#include "platform/share/Board.h"
#include "support/MemoryStorage.h"

namespace board_test {
namespace {

using platform::Board;
using platform::BoardAnswer;
using platform::RunQueue;

using support::MemoryStorage;

/// A board that answers as a test says: each request waits until Answer.
class FakeLink : public platform::BoardLink {
public:
    struct Request {
        std::string method, path, body;
        Done done;
    };
    void Send(const std::string& method, const std::string& path, const std::string& body,
              Done done) override {
        requests.push_back({method, path, body, std::move(done)});
    }
    /// Answers the oldest request; gives its "METHOD path".
    std::string Answer(int status, const std::string& body = "") {
        Request request = std::move(requests.front());
        requests.pop_front();
        request.done(BoardAnswer{status, body});
        return request.method + " " + request.path;
    }
    std::deque<Request> requests;
};

const std::string kPlayer = "0123456789abcdef0123456789abcdef";

TEST(RunQueue, KeepsItsRunsBetweenVisitsBoundedAndOnce) {
    MemoryStorage storage;
    {
        RunQueue queue(&storage);
        queue.Push("run-a");
        queue.Push("run-b");
        queue.Push("run-a");  // a run already waiting is not sent twice
        queue.Push("");
        queue.Push("bad\nrun");
        EXPECT_EQ(queue.size(), 2u);
    }
    RunQueue next(&storage);
    ASSERT_EQ(next.size(), 2u);
    EXPECT_EQ(next.Front(), "run-a");
    next.Pop();
    EXPECT_EQ(RunQueue(&storage).Front(), "run-b");
    next.Pop();
    EXPECT_TRUE(RunQueue(&storage).empty());
    EXPECT_FALSE(storage.texts.count(RunQueue::kKey)) << "an empty queue leaves nothing behind";

    // Past the bound the oldest runs go; a kept text grown past it is cut on reading.
    for (size_t i = 0; i < RunQueue::kMaxRuns + 3; ++i) next.Push("run-" + std::to_string(i));
    EXPECT_EQ(next.size(), RunQueue::kMaxRuns);
    EXPECT_EQ(next.Front(), "run-3");
    std::string big;
    for (int i = 0; i < 100; ++i) big += "kept-" + std::to_string(i) + "\n";
    storage.texts[RunQueue::kKey] = big;
    RunQueue cut(&storage);
    EXPECT_EQ(cut.size(), RunQueue::kMaxRuns);
    EXPECT_EQ(cut.Front(), "kept-92");
}

TEST(Board, WithoutALinkARunWaitsOfflineAndStaysKeptWhenTheStorageGoes) {
    MemoryStorage storage;
    Board board;
    board.Submit("run-early", "2027-01-03");  // before the storage came: it joins the kept runs
    board.KeepQueueIn(&storage);
    board.Submit("run-a", "2027-01-03");
    EXPECT_FALSE(board.online());
    EXPECT_EQ(board.phase(), Board::Phase::Offline);
    // The game ends: the storage is let go, and what it keeps is the next visit's.
    board.KeepQueueIn(nullptr);
    EXPECT_EQ(board.queue().size(), 2u);
    RunQueue next(&storage);
    ASSERT_EQ(next.size(), 2u);
    EXPECT_EQ(next.Front(), "run-early");
}

TEST(Board, ARunSentOfflineGoesAtTheNextVisitThenTheBoardIsRead) {
    MemoryStorage storage;
    FakeLink link;
    {
        Board visit;
        visit.KeepQueueIn(&storage);
        visit.Connect(&link, kPlayer, "Sunny Otter");
        visit.Submit("run-a", "2027-01-03");
        EXPECT_EQ(link.Answer(0), "POST /runs");  // no answer: the network is down
        EXPECT_EQ(visit.phase(), Board::Phase::Offline);
        visit.Submit("run-b", "2027-01-03");
        EXPECT_EQ(link.Answer(503), "POST /runs");
        EXPECT_EQ(visit.queue().size(), 2u);
    }
    Board board;
    board.KeepQueueIn(&storage);
    board.Connect(&link, kPlayer, "Sunny Otter");
    board.SendQueued();
    ASSERT_EQ(link.requests.size(), 1u);
    EXPECT_NE(link.requests.front().body.find("\"run\":\"run-a\""), std::string::npos);
    EXPECT_NE(link.requests.front().body.find(kPlayer), std::string::npos);
    link.Answer(202, R"({"run":"ka","status":"queued"})");
    // A game ends while the older runs are still on their way: it goes after them.
    board.Submit("run-c", "2027-01-03");
    EXPECT_EQ(link.requests.size(), 1u) << "one submit at a time";
    link.Answer(400, R"({"error":"closed day"})");  // refused for good: not sent again
    EXPECT_EQ(link.Answer(202, R"({"run":"kc","status":"queued"})"), "POST /runs");
    EXPECT_TRUE(board.queue().empty());
    EXPECT_TRUE(RunQueue(&storage).empty());

    // The run is asked after until it is counted, a wait apart.
    EXPECT_EQ(board.phase(), Board::Phase::Verifying);
    EXPECT_EQ(link.Answer(200, R"({"status":"verifying"})"), "GET /runs/kc");
    EXPECT_TRUE(link.requests.empty());
    board.Tick(Board::kPollSeconds / 2);
    EXPECT_TRUE(link.requests.empty());
    board.Tick(Board::kPollSeconds);
    EXPECT_EQ(link.Answer(200, R"({"status":"counted","points":120})"), "GET /runs/kc");
    EXPECT_EQ(board.phase(), Board::Phase::Reading);
    EXPECT_EQ(
        link.Answer(200, R"({"day":"2027-01-03","top":[{"rank":1,"name":"Sunny Otter","points":120},
                                   {"rank":2,"name":"Misty Heron","points":80}]})"),
        "GET /days/2027-01-03/top?n=10");
    EXPECT_EQ(link.Answer(200, R"({"rank":1,"points":120,"players":2})"),
              "GET /days/2027-01-03/players/" + kPlayer + "/rank");
    EXPECT_EQ(board.phase(), Board::Phase::Shown);
    ASSERT_EQ(board.top().size(), 2u);
    EXPECT_EQ(board.top()[1].name, "Misty Heron");
    ASSERT_TRUE(board.rank());
    EXPECT_EQ(board.rank()->players, 2);
}

TEST(Board, AnswersThatDoNotReadShowNothingRatherThanNonsense) {
    struct Case {
        const char* body;
        size_t entries;
    } cases[] = {
        {"", 0},
        {"not json", 0},
        {R"({"top":"many"})", 0},
        {R"({"top":[{"rank":"1","name":"A","points":1}]})", 0},
        {R"({"top":[{"rank":1,"name":"A","points":-5}]})", 0},
        {R"({"top":[{"rank":1,"name":"A","points":5},7,{"rank":2,"points":3}]})", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        EXPECT_EQ(platform::BoardReply::Top(c.body).size(), c.entries);
        EXPECT_FALSE(platform::BoardReply::RankOf(c.body));
    }
}

}  // namespace
}  // namespace board_test
