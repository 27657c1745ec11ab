#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "platform/share/Board.h"

namespace platform {

/// What became of a text handed on to share.
enum class ShareOutcome {
    Copied,       ///< it is on the clipboard
    Shared,       ///< the system's share sheet has it
    Failed,       ///< the host tried and could not
    Unavailable,  ///< the host has no way to share (a headless run)
};

/// What a host gives the game to share with: the desktop's clipboard, the
/// browser's share sheet. The game never learns which. Called on the main thread.
class ShareSink {
public:
    virtual ~ShareSink() = default;
    /// Hands `text` on; says what became of it, as far as the host knows at once.
    virtual ShareOutcome Share(const std::string& text) = 0;
};

/// The game's side of sharing: every text asked for is counted and the last
/// one kept (a run without a sink still shows what it would have shared), then
/// handed to the host's sink when there is one.
class Sharing {
public:
    /// The host's sink (not owned; it must outlive the engine), or null for none.
    void SetSink(ShareSink* sink) { _sink = sink; }
    ShareOutcome Share(const std::string& text);

    /// Gives the address that replays the run just played; the host knows its
    /// recording and its site, the game only asks for the text.
    using LinkSource = std::function<std::string()>;
    void SetLinkSource(LinkSource source) { _linkSource = std::move(source); }
    /// The run's link, or "" when the host gives none.
    std::string RunLink() const { return _linkSource ? _linkSource() : std::string(); }

    /// Texts asked to share since the start of the run.
    int64_t shareCount() const { return _count; }
    /// The latest of them, or "" before the first.
    const std::string& lastText() const { return _last; }
    /// What became of the latest (Unavailable before the first).
    ShareOutcome lastOutcome() const { return _lastOutcome; }

    /// The day's board a finished run is sent to (offline until the host connects one).
    Board& board() { return _board; }

private:
    ShareSink* _sink = nullptr;
    LinkSource _linkSource;
    int64_t _count = 0;
    std::string _last;
    ShareOutcome _lastOutcome = ShareOutcome::Unavailable;
    Board _board;
};

}  // namespace platform
