#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "app/server/BoardStore.h"
#include "app/server/RateLimiter.h"

namespace app::server {

/// What the board allows: request rates per address and per player, how many days
/// back a run may still be handed in, the longest top list.
struct BoardLimits {
    double submitsPerMinute = 12;
    double submitBurst = 6;
    double readsPerMinute = 600;
    double readBurst = 120;
    int daysOpen = 2;  ///< yesterday's and the day before's runs still count (offline queues)
    int maxTop = 100;
};

/// The board's clocks: the wall's (whole seconds since 1970, for days and leases) and a
/// steady one (seconds, for rates). Tests set both.
struct BoardClock {
    std::function<int64_t()> wall;
    std::function<double()> steady;
    static BoardClock System();
};

/// An answer: an HTTP status and a JSON body.
struct Reply {
    int status = 200;
    std::string body;
};

/// The board's API apart from HTTP: each call is one request, answered in JSON.
class BoardService {
public:
    BoardService(BoardStore& store, BoardLimits limits, BoardClock clock);

    /// POST /runs
    Reply Submit(const std::string& body, const std::string& address);
    /// GET /runs/<hash>
    Reply RunStatus(const std::string& hash, const std::string& address);
    /// GET /days/<day>/top?n=<count>; an empty count means ten.
    Reply Top(const std::string& day, const std::string& count, const std::string& address);
    /// GET /days/<day>/players/<id>/rank
    Reply Rank(const std::string& day, const std::string& player, const std::string& address);

    static Reply Error(int status, const std::string& message);

private:
    bool Reading(const std::string& address);
    bool DayOpen(const std::string& day, std::string& why) const;

    BoardStore& _store;
    BoardLimits _limits;
    BoardClock _clock;
    RateLimiter _submitsByAddress, _submitsByPlayer, _reads;
};

}  // namespace app::server
