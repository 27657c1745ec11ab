#pragma once

namespace game {

/// Start-up rank of the course's set-up (the queue and its strategies, the
/// spawner, the markers, the landing-event hub). They start before the rank-0
/// components, because the game controller's own start-up may begin a story
/// game in the scene's first frame.
inline constexpr int kCourseStartOrder = -100;

}  // namespace game
