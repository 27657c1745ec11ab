#pragma once
#include "platform/scene/Component.h"

namespace game {

/// Turns its object about the vertical axis at a steady rate (a shop's stick on
/// show); with motion reduced at a quarter of it, slow enough to be calm and still
/// showing every side.
class Spin : public platform::Component {
public:
    SKYPUTT_COMPONENT(Spin)

    /// Authored: degrees a second; negative turns the other way.
    float degreesPerSecond = 60.0f;
    /// The share of the rate kept with motion reduced.
    static constexpr float kCalmShare = 0.25f;

    /// Turns by a frame's worth.
    void Update() override;

    /// The scene fields of the component.
    static void Describe(platform::TypeBuilder<Spin>& t);
};

}  // namespace game
