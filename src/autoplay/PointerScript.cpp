/*
 * Plays gestures out over frames from one queue of steps: Tap and Drag append behind whatever is
 * still waiting, and Feed takes from the front.
 */
#include "autoplay/PointerScript.h"

namespace autoplay {

void PointerScript::Add(platform::PointerEvent::Type type, glm::vec2 at, int waitFrames) {
    _steps.push_back({platform::PointerEvent{type, at}, waitFrames});
}

void PointerScript::Tap(glm::vec2 at) {
    Add(platform::PointerEvent::Type::Down, at);
    Add(platform::PointerEvent::Type::Up, at);
}

void PointerScript::Drag(glm::vec2 from, glm::vec2 to, int holdFrames) {
    Add(platform::PointerEvent::Type::Down, from);
    Add(platform::PointerEvent::Type::Move, to);
    Add(platform::PointerEvent::Type::Up, to, holdFrames);
}

void PointerScript::Feed(platform::Input& input) {
    if (_steps.empty()) return;
    Step& next = _steps.front();
    // With a wait of 2, two calls push nothing and the third pushes the event.
    if (next.waitFrames > 0) {
        --next.waitFrames;
        return;
    }
    input.Push(next.event);
    _steps.pop_front();
}

}  // namespace autoplay
