#pragma once
#include "platform/scene/Component.h"

namespace game {

/// Pops a piece of 3D text in with a springy grow and spins it slowly about
/// the vertical for the rest of the scene (the start screen's title); with
/// motion reduced it stands still at its authored size.
class ThreeDTextAnimation : public platform::Component {
public:
    SKYPUTT_COMPONENT(ThreeDTextAnimation)

    void Start() override;

    static void Describe(platform::TypeBuilder<ThreeDTextAnimation>& t);
};

}  // namespace game
