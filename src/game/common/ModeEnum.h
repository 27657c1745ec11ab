#pragma once

namespace game {

/// The two modes of play, as stored under "Mode" and "LastMode"; there is no 0.
enum class ModeEnum : int {
    Endless = 1,  ///< platforms spawned ahead without end; only a fall ends it
    Story = 2,    ///< a prepared level with a finish platform
};

}  // namespace game
