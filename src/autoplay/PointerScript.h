#pragma once
#include <deque>
#include <glm/glm.hpp>

#include "platform/input/Input.h"

namespace autoplay {

/// A player's finger: taps and drags as pointer events, at most one a frame so
/// that every touch gets its first and its last frame, as a real finger does.
class PointerScript {
public:
    /// Down and, a frame later, up at the same place.
    void Tap(glm::vec2 at);
    /// Down at `from`, a frame later moved to `to`, held there for `holdFrames`,
    /// then lifted there.
    void Drag(glm::vec2 from, glm::vec2 to, int holdFrames);

    /// Pushes this frame's event, if any, into the input.
    void Feed(platform::Input& input);
    /// Whether a gesture is still under way.
    bool Busy() const { return !_steps.empty(); }

private:
    struct Step {
        platform::PointerEvent event;
        int waitFrames = 0;  // frames with no event before this one
    };
    void Add(platform::PointerEvent::Type type, glm::vec2 at, int waitFrames = 0);

    std::deque<Step> _steps;
};

}  // namespace autoplay
