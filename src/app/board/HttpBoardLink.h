#pragma once
#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>

#include "app/board/BoardAddress.h"
#include "platform/share/Board.h"

namespace platform {
class Log;
}  // namespace platform

namespace app {

/// The desktop's link to the board: requests go one after another on a thread
/// of their own (cpp-httplib's client, short time-outs), so a frame never
/// waits for the network; answers are handed on from Poll on the main thread.
class HttpBoardLink : public platform::BoardLink {
public:
    /// Requests waiting past this many are answered at once as unanswered.
    static constexpr size_t kMaxWaiting = 32;
    static constexpr int kConnectSeconds = 2;
    static constexpr int kReadSeconds = 5;

    HttpBoardLink(BoardAddress address, platform::Log& log);
    ~HttpBoardLink() override;
    HttpBoardLink(const HttpBoardLink&) = delete;
    HttpBoardLink& operator=(const HttpBoardLink&) = delete;

    void Send(const std::string& method, const std::string& path, const std::string& body,
              Done done) override;
    void Poll() override;

private:
    struct Job {
        std::string method, path, body;
        Done done;
        platform::BoardAnswer answer;
        std::string note;  // why no answer came, logged on the main thread
    };
    void Work();
    platform::BoardAnswer Perform(const Job& job, std::string& note);

    BoardAddress _address;
    platform::Log& _log;
    std::mutex _mutex;
    std::condition_variable _wake;
    std::deque<Job> _waiting;
    std::deque<Job> _answered;
    bool _stopping = false;
    std::thread _worker;
};

}  // namespace app
