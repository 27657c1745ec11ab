#include "platform/share/Board.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "platform/store/KeyValueStorage.h"

namespace platform {

namespace {

// A link is base64url and the site's address: it never holds a line break.
std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        if (end > start) lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

}  // namespace

RunQueue::RunQueue(KeyValueStorage* storage) : _storage(storage) {
    if (!_storage) return;
    if (std::optional<std::string> text = _storage->Get(kKey)) _runs = SplitLines(*text);
    if (_runs.size() > kMaxRuns) _runs.erase(_runs.begin(), _runs.end() - kMaxRuns);
}

void RunQueue::Push(const std::string& link) {
    if (link.empty() || link.find('\n') != std::string::npos) return;
    if (std::find(_runs.begin(), _runs.end(), link) != _runs.end()) return;
    _runs.push_back(link);
    if (_runs.size() > kMaxRuns) _runs.erase(_runs.begin());
    Keep();
}

std::string RunQueue::Front() const {
    return _runs.empty() ? std::string() : _runs.front();
}

void RunQueue::Pop() {
    if (_runs.empty()) return;
    _runs.erase(_runs.begin());
    Keep();
}

std::vector<std::string> RunQueue::Release() {
    _storage = nullptr;
    return std::exchange(_runs, {});
}

void RunQueue::Keep() {
    if (!_storage) return;
    if (_runs.empty()) {
        _storage->Remove(kKey);
        return;
    }
    std::string text;
    for (const std::string& run : _runs) text += run + "\n";
    _storage->Set(kKey, text);
}

void Board::Connect(BoardLink* link, std::string player, std::string name) {
    _link = link;
    _player = std::move(player);
    _name = std::move(name);
    ++_visit;
    _sending = false;
    _phase = Phase::Idle;
}

void Board::KeepQueueIn(KeyValueStorage* storage) {
    // The storage left keeps its runs (they are the next visit's); the runs
    // held go after the ones the new storage kept.
    const std::vector<std::string> held = _queue.Release();
    _queue = RunQueue(storage);
    for (const std::string& run : held) _queue.Push(run);
}

bool Board::Retryable(const BoardAnswer& answer) {
    return !answer.answered() || answer.status == 429 || answer.status >= 500;
}

void Board::Submit(const std::string& run, const std::string& day) {
    ++_visit;
    _run = run;
    _day = day;
    _key.clear();
    _top.clear();
    _rank.reset();
    _nextPoll = -1;
    _queue.Push(run);
    _phase = online() ? Phase::Sending : Phase::Offline;
    if (online() && !_sending) SendNext();
}

void Board::SendQueued() {
    if (!online() || _sending || _queue.empty()) return;
    _phase = Phase::Sending;
    SendNext();
}

void Board::SendNext() {
    if (_queue.empty()) {
        _sending = false;
        if (!_key.empty()) {
            _phase = Phase::Verifying;
            _polls = 0;
            AskState();
        } else if (!_day.empty()) {
            Read();  // the run was refused: the board is still worth showing
        } else {
            _phase = Phase::Idle;
        }
        return;
    }
    _sending = true;
    const std::string run = _queue.Front();
    // One submit at a time, answered or not, whatever visit it began in.
    _link->Send("POST", "/runs", BoardReply::Submit(_player, _name, run),
                [this, run](const BoardAnswer& answer) { Taken(run, answer); });
}

void Board::Taken(const std::string& run, const BoardAnswer& answer) {
    if (!online() || Retryable(answer)) {
        _sending = false;
        _phase = Phase::Offline;
        return;
    }
    // Taken (202; 200 for a retry) or refused for good (4xx): either way it leaves the queue.
    if (run == _run && answer.status / 100 == 2) _key = BoardReply::RunKey(answer.body);
    if (_queue.Front() == run) _queue.Pop();
    SendNext();
}

void Board::AskState() {
    const int visit = _visit;
    _link->Send("GET", "/runs/" + _key, "", [this, visit](const BoardAnswer& answer) {
        if (visit != _visit || !online()) return;
        const std::string status = BoardReply::RunStatus(answer.body);
        if (status == "counted" || status == "refused" || !answer.answered() || ++_polls >= kPolls)
            Read();
        else
            _nextPoll = kPollSeconds;
    });
}

void Board::Tick(double dt) {
    if (_nextPoll < 0) return;
    _nextPoll -= dt;
    if (_nextPoll >= 0) return;
    _nextPoll = -1;
    if (online() && _phase == Phase::Verifying) AskState();
}

void Board::Read() {
    if (!online()) return;
    _phase = Phase::Reading;
    _readsLeft = 2;
    const int visit = _visit;
    _link->Send("GET", "/days/" + _day + "/top?n=" + std::to_string(kTop), "",
                [this, visit](const BoardAnswer& answer) {
                    if (visit != _visit) return;
                    if (!answer.answered()) _phase = Phase::Offline;
                    _top = BoardReply::Top(answer.body);
                    if (--_readsLeft == 0 && _phase == Phase::Reading) _phase = Phase::Shown;
                });
    _link->Send("GET", "/days/" + _day + "/players/" + _player + "/rank", "",
                [this, visit](const BoardAnswer& answer) {
                    if (visit != _visit) return;
                    if (answer.status == 200) _rank = BoardReply::RankOf(answer.body);
                    if (--_readsLeft == 0 && _phase == Phase::Reading) _phase = Phase::Shown;
                });
}

}  // namespace platform
