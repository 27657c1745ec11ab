#pragma once
#include <string>

namespace platform {
class Scene;
}  // namespace platform

namespace app {

/// A line of text over the top of the game's screen, on a dark band, for what
/// the player must be told before playing (a run that cannot be replayed here).
/// It belongs to the scene it is put in: a reload takes it away.
class ScreenNotice {
public:
    /// Puts the notice on the scene's canvas; nothing when the scene has none.
    static void Show(platform::Scene& scene, const std::string& text);
    /// The notice's object, under the canvas.
    static constexpr const char* kName = "ScreenNotice";
};

}  // namespace app
