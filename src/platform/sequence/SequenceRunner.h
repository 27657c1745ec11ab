#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/sequence/Sequence.h"

namespace platform {

class Log;
struct Time;

/// One running sequence, shared between the runner and its handles.
struct SequenceState {
    Sequence::Handle coroutine;
    Ref<Tracked> owner;
    const Tracked* ownerKey = nullptr;
    std::string ownerName;
    bool ended = false;
    ~SequenceState();
};

/// Runs the timed sequences of one scene. Sequences are resumed once per frame,
/// after the Updates; each may belong to an owner (a component) and ends with it.
class SequenceRunner {
public:
    SequenceRunner(const Time& time, Log& log) : _time(time), _log(log) {}
    ~SequenceRunner();

    /// Starts a sequence owned by `owner` (named `ownerName` in the log) and runs
    /// it at once up to its first wait.
    SequenceHandle Start(Tracked* owner, const char* ownerName, Sequence sequence);
    /// Resumes every sequence whose wait is over. Sequences started during the
    /// pass wait for the next one.
    void Resume();
    /// Ends every sequence of `owner` (its object was deactivated or destroyed).
    void StopAllOf(const Tracked* owner);
    void StopAll();
    size_t RunningCount() const;

private:
    void Step(const std::shared_ptr<SequenceState>& state);
    /// Logs a sequence's failure under its component's name and ends the sequence.
    void Fail(SequenceState& state, const char* what);

    const Time& _time;
    Log& _log;
    std::vector<std::shared_ptr<SequenceState>> _running;
};

}  // namespace platform
