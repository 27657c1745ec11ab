#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "platform/share/BoardReply.h"

namespace platform {

class KeyValueStorage;

/// What the day's board answered: its HTTP status and body, or status 0 when
/// no answer came (no network, the server down, a time-out).
struct BoardAnswer {
    int status = 0;
    std::string body;
    bool answered() const { return status != 0; }
};

/// What a host gives the game to reach the day's board with (a native HTTP
/// client, the browser's fetch). A request never blocks: its answer is handed
/// to `done` later, on the main thread, from Poll.
class BoardLink {
public:
    using Done = std::function<void(const BoardAnswer&)>;
    virtual ~BoardLink() = default;
    /// Sends `method` `path` (from the board's root, "/runs") with a JSON `body` ("" for none).
    virtual void Send(const std::string& method, const std::string& path, const std::string& body,
                      Done done) = 0;
    /// Called once a frame on the main thread: hands on the answers that came.
    virtual void Poll() {}
};

/// The runs finished while the board could not take them, oldest first, kept
/// in a storage so they are sent at the next visit. Bounded: past kMaxRuns the
/// oldest is let go (a board only takes the last few days anyway).
class RunQueue {
public:
    static constexpr size_t kMaxRuns = 8;
    /// The storage key the queue is kept under.
    static constexpr const char* kKey = "board-queue";

    /// `storage` (not owned) keeps the queue between launches; null keeps it in memory.
    explicit RunQueue(KeyValueStorage* storage = nullptr);
    /// Queues a run's link; a link already queued is not queued twice.
    void Push(const std::string& link);
    /// The oldest run, or "" when none waits.
    std::string Front() const;
    /// Lets go of the oldest run (it was taken, or refused for good).
    void Pop();
    /// Lets go of the storage, leaving what it keeps as it is; gives the runs.
    std::vector<std::string> Release();
    size_t size() const { return _runs.size(); }
    bool empty() const { return _runs.empty(); }

private:
    void Keep();

    KeyValueStorage* _storage;
    std::vector<std::string> _runs;
};

/// The game's side of the day's board: the host's link to it (none: the game is
/// offline and plays as it would without a board), the player as the board
/// knows them, and the runs on their way. It outlives the scenes, so a run is
/// sent whole even when the panel that showed it closed (or the game restarted).
///
/// A run is queued first and sent with the runs queued before it, oldest first;
/// a run the board does not answer for stays queued for the next visit. Once
/// the latest run is taken, its state is asked until it is counted or refused,
/// then the day's top list and the player's rank.
class Board {
public:
    enum class Phase {
        Idle,       ///< nothing sent this visit
        Sending,    ///< the queue is going out
        Verifying,  ///< the board is playing the run again
        Reading,    ///< the top list and the rank are asked
        Shown,      ///< they came: top() and rank()
        Offline,    ///< no answer: the runs wait in the queue
    };
    static constexpr int kPolls = 24;
    static constexpr double kPollSeconds = 0.5;
    static constexpr int kTop = 10;

    /// The host's link (not owned; it must outlive the engine) and the player.
    void Connect(BoardLink* link, std::string player, std::string name);
    /// Where the queue is kept (not owned); runs queued before stay queued.
    void KeepQueueIn(KeyValueStorage* storage);

    bool online() const { return _link != nullptr; }
    /// The player's id: 32 lower-case hex digits.
    const std::string& player() const { return _player; }
    /// The player's name, one of the game's own.
    const std::string& name() const { return _name; }
    RunQueue& queue() { return _queue; }

    /// Sends a finished run of `day` ("YYYY-MM-DD"), and then reads that day's board.
    void Submit(const std::string& run, const std::string& day);
    /// Sends the runs still queued from an earlier visit.
    void SendQueued();
    /// The host's clock: `dt` seconds passed (the wait between asks for a run's state).
    void Tick(double dt);

    Phase phase() const { return _phase; }
    const std::vector<BoardReply::Entry>& top() const { return _top; }
    /// The player's rank on the day, or none while their runs are not on the board.
    const std::optional<BoardReply::Rank>& rank() const { return _rank; }

private:
    void SendNext();
    void Taken(const std::string& run, const BoardAnswer& answer);
    void AskState();
    void Read();
    static bool Retryable(const BoardAnswer& answer);

    BoardLink* _link = nullptr;
    std::string _player;
    std::string _name;
    RunQueue _queue;

    Phase _phase = Phase::Idle;
    bool _sending = false;  // a submit is on its way
    std::string _run, _day, _key;
    int _polls = 0;
    double _nextPoll = -1;  // seconds to the next ask for the run's state; < 0: none due
    int _visit = 0;         // answers to an earlier submit's reads are let go
    std::vector<BoardReply::Entry> _top;
    std::optional<BoardReply::Rank> _rank;
    int _readsLeft = 0;
};

}  // namespace platform
