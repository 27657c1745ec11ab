#include "app/server/BoardClient.h"

#include <httplib.h>

namespace app::server {

struct BoardClient::Impl {
    httplib::Client client;
    Impl(const std::string& host, int port) : client(host, port) {}
};

BoardClient::BoardClient(const std::string& host, int port, int timeoutSeconds)
    : _impl(std::make_unique<Impl>(host, port)) {
    _impl->client.set_keep_alive(true);
    _impl->client.set_tcp_nodelay(true);
    _impl->client.set_connection_timeout(timeoutSeconds);
    _impl->client.set_read_timeout(timeoutSeconds);
    _impl->client.set_write_timeout(timeoutSeconds);
}

BoardClient::~BoardClient() = default;

Reply BoardClient::Post(const std::string& path, const std::string& body) {
    auto result = _impl->client.Post(path.c_str(), body, "application/json");
    if (!result) return {0, ""};
    return {result->status, result->body};
}

Reply BoardClient::Get(const std::string& path) {
    auto result = _impl->client.Get(path.c_str());
    if (!result) return {0, ""};
    return {result->status, result->body};
}

}  // namespace app::server
