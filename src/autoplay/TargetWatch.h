#pragma once
#include <glm/glm.hpp>

namespace autoplay {

/// Watches how the next platform moves, as a player's eye would: whether it has
/// finished dropping in (a springy drop that rings for a moment), and its slow
/// bob, which runs at one speed between the same two heights and turns every
/// few seconds. Once it has seen the bob turn, the bot can tell where the
/// platform will be when the ball gets there.
class TargetWatch {
public:
    /// The bob's legs last this long (the platforms' animation).
    static constexpr double kLeg = 3.0;
    /// A leg or a pause shorter than this is the drop still ringing.
    static constexpr double kShortestLeg = 0.4;

    /// Forgets what it saw (a new target).
    void Reset();
    /// One frame: the platform is at `at`, `dt` after the last look.
    void Observe(const glm::vec3& at, double now, float dt);

    /// Whether a prediction can be made: still for a while, or bobbing on a leg
    /// whose start was seen (a leg first seen halfway has no known end).
    bool Readable(double now) const;
    /// How much higher it will be `ahead` seconds after `now`, turns included.
    float Rise(double now, double ahead) const;
    /// Whether it will be going down `ahead` seconds after `now`.
    bool FallingAt(double now, double ahead) const;
    /// Vertical speed over the last frame, world units per second.
    float speed() const { return _speed; }

private:
    glm::vec3 _at{0.0f};
    int _readings = 0;  // frames seen
    float _speed = 0.0f;
    int _direction = 0;       // -1 down, 0 still, 1 up
    double _legStart = 0.0;   // when the current direction began
    float _legStartY = 0.0f;  // ... and at what height
    float _legSpeed = 0.0f;   // the leg's speed so far
    bool _legKnown = false;   // the current leg is a bob leg whose start was seen
};

}  // namespace autoplay
