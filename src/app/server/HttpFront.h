#pragma once
#include <memory>
#include <string>

#include "app/server/BoardService.h"

namespace app::server {

/// The board's HTTP face (cpp-httplib): routes to the service, a body size limit,
/// time-outs on slow clients, and the headers a page from another address needs
/// to read the board.
class HttpFront {
public:
    struct Settings {
        std::string host = "127.0.0.1";
        int port = 0;  ///< 0: any free port (see port())
        int threads = 8;
        int timeoutSeconds = 5;
    };

    HttpFront(BoardService& service, Settings settings);
    ~HttpFront();
    HttpFront(const HttpFront&) = delete;
    HttpFront& operator=(const HttpFront&) = delete;

    /// Binds the address; false (with `error`) when it cannot.
    bool Bind(std::string& error);
    /// The port bound.
    int port() const { return _port; }
    /// Serves until Stop(), on the calling thread.
    void Serve();
    void Stop();
    /// Called after each accepted submit, so a verifier wakes.
    void OnQueued(std::function<void()> queued) { _queued = std::move(queued); }

private:
    struct Impl;
    void Routes();

    BoardService& _service;
    Settings _settings;
    int _port = 0;
    std::function<void()> _queued;
    std::unique_ptr<Impl> _impl;
};

}  // namespace app::server
