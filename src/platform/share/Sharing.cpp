#include "platform/share/Sharing.h"

namespace platform {

ShareOutcome Sharing::Share(const std::string& text) {
    ++_count;
    _last = text;
    _lastOutcome = _sink ? _sink->Share(text) : ShareOutcome::Unavailable;
    return _lastOutcome;
}

}  // namespace platform
