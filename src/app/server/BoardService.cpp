#include "app/server/BoardService.h"

#include <chrono>
#include <ctime>
#include <nlohmann/json.hpp>

#include "app/replay/Base64Url.h"
#include "app/server/Sha256.h"
#include "app/server/SubmitRequest.h"
#include "platform/core/Calendar.h"

namespace app::server {
namespace {

constexpr int kDefaultTop = 10;

Reply Json(int status, const nlohmann::json& body) {
    return {status, body.dump()};
}

nlohmann::json StateJson(const RunState& state) {
    nlohmann::json body = {{"run", state.hash}, {"status", state.status}, {"day", state.day}};
    if (state.status == "counted") {
        body["points"] = state.points;
        body["landings"] = state.landings;
    }
    if (state.status == "refused") body["reason"] = state.reason;
    return body;
}

bool IsHash(const std::string& text) {
    if (text.size() != 64) return false;
    for (char c : text)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

}  // namespace

BoardClock BoardClock::System() {
    return {[] { return static_cast<int64_t>(std::time(nullptr)); },
            [] {
                using namespace std::chrono;
                return duration<double>(steady_clock::now().time_since_epoch()).count();
            }};
}

BoardService::BoardService(BoardStore& store, BoardLimits limits, BoardClock clock)
    : _store(store),
      _limits(limits),
      _clock(std::move(clock)),
      _submitsByAddress(limits.submitsPerMinute, limits.submitBurst),
      _submitsByPlayer(limits.submitsPerMinute, limits.submitBurst),
      _reads(limits.readsPerMinute, limits.readBurst) {}

Reply BoardService::Error(int status, const std::string& message) {
    return Json(status, {{"error", message}});
}

bool BoardService::Reading(const std::string& address) {
    return _reads.Allow(address, _clock.steady());
}

bool BoardService::DayOpen(const std::string& day, std::string& why) const {
    auto number = platform::DayFromText(day);
    if (!number) return why = "the run's day is no date", false;
    int64_t today = _clock.wall() / 86400;
    // A day ahead is still open: the player's midnight may come before ours.
    if (*number > today + 1) return why = "the run's day " + day + " has not come yet", false;
    if (*number < today - _limits.daysOpen)
        return why = "the board of " + day + " is closed", false;
    return true;
}

Reply BoardService::Submit(const std::string& body, const std::string& address) {
    if (!_submitsByAddress.Allow(address, _clock.steady()))
        return Error(429, "too many runs from this address; try again in a minute");
    std::string error;
    auto request = SubmitRequest::Decode(body, error);
    if (!request) return Error(400, error);
    if (!_submitsByPlayer.Allow(request->player, _clock.steady()))
        return Error(429, "too many runs from this player; try again in a minute");
    if (request->run.mode != "daily")
        return Error(400, "only a run of the day's course goes on the board");
    if (!DayOpen(request->run.day, error)) return Error(400, error);

    Submission run;
    run.hash = Sha256::Hex(request->bytes);
    run.player = request->player;
    run.name = request->name;
    run.day = request->run.day;
    run.body = replay::Base64Url::Encode(request->bytes);
    run.build = request->run.build;
    BoardStore::Answer answer = _store.Submit(run, _clock.wall());
    if (answer.state.player != run.player)
        return Error(409, "this run is already on the board under another player");
    return Json(answer.fresh ? 202 : 200, StateJson(answer.state));
}

Reply BoardService::RunStatus(const std::string& hash, const std::string& address) {
    if (!Reading(address)) return Error(429, "too many requests from this address");
    if (!IsHash(hash)) return Error(400, "no run has that key");
    auto state = _store.Find(hash);
    if (!state) return Error(404, "no such run");
    return Json(200, StateJson(*state));
}

Reply BoardService::Top(const std::string& day, const std::string& count,
                        const std::string& address) {
    if (!Reading(address)) return Error(429, "too many requests from this address");
    if (!platform::DayFromText(day)) return Error(400, "the day is no date (YYYY-MM-DD)");
    int n = kDefaultTop;
    if (!count.empty()) {
        if (count.size() > 4 || count.find_first_not_of("0123456789") != std::string::npos)
            return Error(400, "n is not a count");
        n = std::stoi(count);
        if (n < 1 || n > _limits.maxTop)
            return Error(400, "n is from 1 to " + std::to_string(_limits.maxTop));
    }
    nlohmann::json rows = nlohmann::json::array();
    for (const BoardRow& row : _store.Top(day, n))
        rows.push_back({{"rank", row.rank}, {"name", row.name}, {"points", row.points}});
    return Json(200, {{"day", day}, {"top", rows}});
}

Reply BoardService::Rank(const std::string& day, const std::string& player,
                         const std::string& address) {
    if (!Reading(address)) return Error(429, "too many requests from this address");
    if (!platform::DayFromText(day)) return Error(400, "the day is no date (YYYY-MM-DD)");
    if (!SubmitRequest::IsPlayerId(player)) return Error(400, "that is not a player's id");
    auto rank = _store.Rank(day, player);
    if (!rank) return Error(404, "the player has no counted run that day");
    return Json(
        200,
        {{"day", day}, {"rank", rank->rank}, {"points", rank->points}, {"players", rank->players}});
}

}  // namespace app::server
