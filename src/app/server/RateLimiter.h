#pragma once
#include <cstddef>
#include <mutex>
#include <string>
#include <unordered_map>

namespace app::server {

/// A bucket of tokens per key (a player's id, an address): `burst` at most, refilled
/// at `perMinute`; a request takes one or is turned away. The keys it remembers are
/// bounded: when the table is full, buckets that have filled up again are forgotten,
/// and if none has, the table starts over rather than grow without end.
class RateLimiter {
public:
    static constexpr size_t kMaxKeys = 100000;

    RateLimiter(double perMinute, double burst) : _perSecond(perMinute / 60.0), _burst(burst) {}

    /// Whether `key` may make a request at `now` (seconds on a steady clock).
    bool Allow(const std::string& key, double now);

private:
    struct Bucket {
        double tokens;
        double at;
    };
    void Forget(double now);

    double _perSecond;
    double _burst;
    std::mutex _mutex;
    std::unordered_map<std::string, Bucket> _buckets;
};

}  // namespace app::server
