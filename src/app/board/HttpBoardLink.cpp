#include "app/board/HttpBoardLink.h"

#include <httplib.h>

#include "platform/core/Log.h"

namespace app {

HttpBoardLink::HttpBoardLink(BoardAddress address, platform::Log& log)
    : _address(std::move(address)), _log(log), _worker([this] { Work(); }) {}

HttpBoardLink::~HttpBoardLink() {
    {
        std::lock_guard<std::mutex> lock(_mutex);
        _stopping = true;
        _waiting.clear();
    }
    _wake.notify_all();
    _worker.join();
}

void HttpBoardLink::Send(const std::string& method, const std::string& path,
                         const std::string& body, Done done) {
    std::lock_guard<std::mutex> lock(_mutex);
    Job job{method, path, body, std::move(done), {}, {}};
    if (_waiting.size() >= kMaxWaiting) {
        _answered.push_back(std::move(job));
        return;
    }
    _waiting.push_back(std::move(job));
    _wake.notify_one();
}

void HttpBoardLink::Poll() {
    std::deque<Job> answered;
    {
        std::lock_guard<std::mutex> lock(_mutex);
        answered.swap(_answered);
    }
    for (Job& job : answered) {
        if (!job.note.empty()) _log.Info(job.note);  // the log is the main thread's
        if (job.done) job.done(job.answer);
    }
}

void HttpBoardLink::Work() {
    for (;;) {
        Job job;
        {
            std::unique_lock<std::mutex> lock(_mutex);
            _wake.wait(lock, [this] { return _stopping || !_waiting.empty(); });
            if (_stopping) return;
            job = std::move(_waiting.front());
            _waiting.pop_front();
        }
        job.answer = Perform(job, job.note);
        std::lock_guard<std::mutex> lock(_mutex);
        _answered.push_back(std::move(job));
    }
}

platform::BoardAnswer HttpBoardLink::Perform(const Job& job, std::string& note) {
    platform::BoardAnswer answer;
    if (_address.scheme != "http") return answer;  // this client speaks plain HTTP only
    httplib::Client client(_address.host, _address.port);
    client.set_connection_timeout(kConnectSeconds, 0);
    client.set_read_timeout(kReadSeconds, 0);
    client.set_write_timeout(kReadSeconds, 0);
    httplib::Result result = job.method == "POST"
                                 ? client.Post(job.path, job.body, "application/json")
                                 : client.Get(job.path);
    if (!result) {
        note = "the board did not answer " + job.method + " " + job.path + ": " +
               httplib::to_string(result.error());
        return answer;
    }
    answer.status = result->status;
    answer.body = result->body;
    return answer;
}

}  // namespace app
