#pragma once
#include "platform/scene/Component.h"

namespace game {

/// An island's idle motion: a slow turn back and forth about the vertical and
/// a gentle bob a few units down and up again, each at a pace of its own.
class IslandAnimation : public platform::Component {
public:
    SKYPUTT_COMPONENT(IslandAnimation)

    void Start() override;

    static void Describe(platform::TypeBuilder<IslandAnimation>& t);
};

}  // namespace game
