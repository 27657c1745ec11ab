#include "app/server/HttpFront.h"

#include <httplib.h>

#include "app/server/SubmitRequest.h"

namespace app::server {

struct HttpFront::Impl {
    httplib::Server server;
};

namespace {

void Answer(httplib::Response& response, const Reply& reply) {
    response.status = reply.status;
    response.set_content(reply.body, "application/json");
}

}  // namespace

HttpFront::HttpFront(BoardService& service, Settings settings)
    : _service(service), _settings(std::move(settings)), _impl(std::make_unique<Impl>()) {
    httplib::Server& server = _impl->server;
    int threads = _settings.threads < 1 ? 1 : _settings.threads;
    server.new_task_queue = [threads] {
        return new httplib::ThreadPool(static_cast<size_t>(threads));
    };
    server.set_payload_max_length(SubmitRequest::kMaxBody);
    server.set_read_timeout(_settings.timeoutSeconds);
    server.set_write_timeout(_settings.timeoutSeconds);
    server.set_keep_alive_timeout(_settings.timeoutSeconds);
    server.set_keep_alive_max_count(100);
    // Small answers go out at once, not after the peer's delayed acknowledgement.
    server.set_tcp_nodelay(true);
    // The board is public and keeps no cookie: any page may read it and send runs.
    server.set_default_headers({{"Access-Control-Allow-Origin", "*"},
                                {"Access-Control-Allow-Headers", "Content-Type"},
                                {"Access-Control-Allow-Methods", "GET, POST, OPTIONS"},
                                {"Cache-Control", "no-store"}});
    Routes();
}

HttpFront::~HttpFront() {
    Stop();
}

void HttpFront::Routes() {
    httplib::Server& server = _impl->server;
    server.Post("/runs", [this](const httplib::Request& request, httplib::Response& response) {
        Reply reply = _service.Submit(request.body, request.remote_addr);
        Answer(response, reply);
        if (reply.status == 202 && _queued) _queued();
    });
    server.Get(R"(/runs/([0-9a-f]{64}))",
               [this](const httplib::Request& request, httplib::Response& response) {
                   Answer(response, _service.RunStatus(request.matches[1], request.remote_addr));
               });
    server.Get(R"(/days/([0-9-]{10})/top)",
               [this](const httplib::Request& request, httplib::Response& response) {
                   std::string count = request.has_param("n") ? request.get_param_value("n") : "";
                   Answer(response, _service.Top(request.matches[1], count, request.remote_addr));
               });
    server.Get(R"(/days/([0-9-]{10})/players/([0-9a-f]{32})/rank)",
               [this](const httplib::Request& request, httplib::Response& response) {
                   Answer(response, _service.Rank(request.matches[1], request.matches[2],
                                                  request.remote_addr));
               });
    server.Get("/health", [](const httplib::Request&, httplib::Response& response) {
        Answer(response, {200, R"({"ok":true})"});
    });
    server.Options(
        ".*", [](const httplib::Request&, httplib::Response& response) { response.status = 204; });
    server.set_error_handler([](const httplib::Request&, httplib::Response& response) {
        if (!response.body.empty()) return;
        std::string message =
            response.status == 413 ? "the request is too long" : "no such request";
        Answer(response, BoardService::Error(response.status, message));
    });
    server.set_exception_handler([](const httplib::Request&, httplib::Response& response,
                                    std::exception_ptr fault) {
        std::string what = "unknown";
        try {
            std::rethrow_exception(fault);
        } catch (const std::exception& e) {
            what = e.what();
        } catch (...) {
        }
        std::fprintf(stderr, "skyputt-server: a request failed: %s\n", what.c_str());
        Answer(response, BoardService::Error(500, "the board could not answer; try again later"));
    });
}

bool HttpFront::Bind(std::string& error) {
    httplib::Server& server = _impl->server;
    if (_settings.port == 0) {
        _port = server.bind_to_any_port(_settings.host);
        if (_port > 0) return true;
    } else if (server.bind_to_port(_settings.host, _settings.port)) {
        _port = _settings.port;
        return true;
    }
    error = "cannot listen on " + _settings.host + ":" + std::to_string(_settings.port);
    return false;
}

void HttpFront::Serve() {
    _impl->server.listen_after_bind();
}

void HttpFront::Stop() {
    if (_impl) _impl->server.stop();
}

}  // namespace app::server
