#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/Ref.h"
#include "platform/scene/Component.h"
#include "platform/sequence/Sequence.h"

namespace game {

class Ball;
class EventQueueController;
class Platform;
class PlatformQueue;

/// After every landing turns the ball smoothly toward the next platform of the
/// queue, tilting it up or down toward it too; the camera rig follows the turn.
class LookAtNextPlatform : public platform::Component {
public:
    SKYPUTT_COMPONENT(LookAtNextPlatform)

    /// The ball that is turned; set in the scene.
    platform::Ref<Ball> ball;
    /// Source of the next platform; set in the scene.
    platform::Ref<PlatformQueue> _platformQueue;
    /// The landing-event hub; set in the scene.
    platform::Ref<EventQueueController> eventQ;
    /// The target of the last turn.
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};

    /// Hears every landing, then aims once.
    void Start() override;
    void OnDestroy() override;
    /// Called by the game starter when a game begins; the same as a landing.
    void StartLook();
    /// Aims at the queue's element 1; the landed platform itself is not used.
    void UpdateLookAt(Platform* landed);

    /// Whether two rotations count as the same (|dot| is not taken: the sign matters).
    static bool SameRotation(const glm::quat& a, const glm::quat& b) {
        return glm::dot(a, b) > 0.999999f;
    }
    /// `target`, or the same turn written with the other sign when that one lies
    /// nearer `from`: blending toward it then takes the short way round, and
    /// never stalls half way between q and -q.
    static glm::quat ShortestWay(const glm::quat& from, const glm::quat& target) {
        return glm::dot(from, target) < 0.0f ? -target : target;
    }
    /// The share of the remaining turn taken in a frame of `dt` seconds.
    static float TurnFactor(float dt) { return glm::clamp(dt * 10.0f, 0.0f, 1.0f); }

    static void Describe(platform::TypeBuilder<LookAtNextPlatform>& t);

private:
    /// Turns the ball a step toward `target` every frame until it is there.
    platform::Sequence Rotate(glm::quat target);

    platform::SequenceHandle _rotateRoutine;
};

}  // namespace game
