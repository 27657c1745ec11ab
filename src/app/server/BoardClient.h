#pragma once
#include <memory>
#include <string>

#include "app/server/BoardService.h"

namespace app::server {

/// A small HTTP client of the board (the bench, the tests, a script): one
/// keep-alive connection, time-outs on every call.
class BoardClient {
public:
    BoardClient(const std::string& host, int port, int timeoutSeconds = 10);
    ~BoardClient();
    BoardClient(const BoardClient&) = delete;
    BoardClient& operator=(const BoardClient&) = delete;

    /// Status 0 with an empty body when no answer came.
    Reply Post(const std::string& path, const std::string& body);
    Reply Get(const std::string& path);

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

}  // namespace app::server
