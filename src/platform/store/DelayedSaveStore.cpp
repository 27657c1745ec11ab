#include "platform/store/DelayedSaveStore.h"

namespace platform {

void DelayedSaveStore::Save() {
    if (!_dirty || !_writable) return;
    _lastSaveOk = Write();
    if (!_lastSaveOk) return;
    _dirty = false;
    _saveAt.reset();
    ++_saves;
}

void DelayedSaveStore::Tick(double now) {
    if (!_dirty || !_writable) return;
    // The first tick after a change starts the wait; the frame's own change
    // happened in this same frame, so the wait counts from now.
    if (!_saveAt) {
        _saveAt = now + kSaveDelay;
        return;
    }
    if (now + 1e-9 < *_saveAt) return;
    Save();
    if (!_lastSaveOk) _saveAt = now + kRetryDelay;
}

}  // namespace platform
