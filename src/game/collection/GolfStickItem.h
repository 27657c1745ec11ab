#pragma once
#include <string>

#include "game/collection/StickSettings.h"
#include "platform/scene/Component.h"
#include "platform/scene/Prefab.h"

namespace game {

/// One golf stick as authored: its picture, its model template and its settings.
/// It sits on a data object of the scene and is shared by reference; nothing
/// changes it at run time, and the holder tells sticks apart by identity.
class GolfStickItem : public platform::Component {
public:
    SKYPUTT_COMPONENT(GolfStickItem)

    /// The stick's picture (for the shop); the game itself never reads it.
    const std::string& Icon() const { return icon; }
    /// The model template that the swing copies under its pivot.
    const platform::Prefab& Stick() const { return stick; }
    /// The preview length and model placement of this stick.
    const game::StickSettings& StickSettings() const { return stickSettings; }

    /// The scene fields of the item.
    static void Describe(platform::TypeBuilder<GolfStickItem>& t);

    // Authored values; read them through the accessors.
    std::string icon;
    platform::Prefab stick;
    game::StickSettings stickSettings;
};

}  // namespace game
