#pragma once

namespace platform {
class Button;
}

namespace game {

/// The one selected UI element of the scene: selecting a button shows its
/// selected look and takes it off every other button.
class UiSelection {
public:
    static void Select(platform::Button& button);
};

}  // namespace game
