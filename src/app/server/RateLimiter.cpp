#include "app/server/RateLimiter.h"

#include <algorithm>

namespace app::server {

bool RateLimiter::Allow(const std::string& key, double now) {
    std::lock_guard lock(_mutex);
    auto found = _buckets.find(key);
    if (found == _buckets.end()) {
        if (_buckets.size() >= kMaxKeys) Forget(now);
        found = _buckets.emplace(key, Bucket{_burst, now}).first;
    }
    Bucket& bucket = found->second;
    bucket.tokens = std::min(_burst, bucket.tokens + std::max(0.0, now - bucket.at) * _perSecond);
    bucket.at = now;
    if (bucket.tokens < 1.0) return false;
    bucket.tokens -= 1.0;
    return true;
}

void RateLimiter::Forget(double now) {
    std::erase_if(_buckets, [&](const auto& entry) {
        return entry.second.tokens + (now - entry.second.at) * _perSecond >= _burst;
    });
    if (_buckets.size() >= kMaxKeys) _buckets.clear();
}

}  // namespace app::server
