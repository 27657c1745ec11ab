#pragma once
#include "game/collection/BallsName.h"
#include "platform/scene/Component.h"
#include "platform/scene/Prefab.h"

namespace game {

/// One ball skin as authored: its name and the model template the ball wears.
/// It sits on a data object of the scene and is shared by reference; nothing
/// changes it at run time.
class BallItem : public platform::Component {
public:
    SKYPUTT_COMPONENT(BallItem)

    /// The skin's name.
    BallsName Name() const { return _name; }
    /// The model template copied under the ball.
    const platform::Prefab& Model() const { return model; }

    /// The scene fields of the item.
    static void Describe(platform::TypeBuilder<BallItem>& t);

    // Authored values; read them through the accessors.
    BallsName _name = BallsName::Golf;
    platform::Prefab model;
};

}  // namespace game
