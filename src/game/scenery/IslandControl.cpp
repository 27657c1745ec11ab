/*
 * Removes a scenery island that stands too near a platform. Start launches a loop that runs
 * CheckPlatform at a fixed interval, and a platform within `_radius` leads to CoolDestroy.
 * SetScale keeps that radius in step with the size, and the object's forward jump, when it has a
 * jumper, triggers the grow-in.
 */
#include "game/scenery/IslandControl.h"

#include <algorithm>
#include <cstring>

#include "game/scenery/JumpForwardBall.h"
#include "platform/core/Random.h"
#include "platform/scene/Collider.h"
#include "platform/scene/PhysicsWorld.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Tweens.h"
#include "platform/scene/TypeInfo.h"
#include "platform/sequence/Sequence.h"

namespace game {

namespace {

/// Whether the collider's object is a platform. Platforms are a course type
/// that builds on this folder, so they are known here by their type's name.
bool IsPlatform(const platform::Collider& collider) {
    // The match is by exact name: renaming the Platform type without changing this string would
    // make the test fail silently and leave islands on the course.
    for (const auto& c : collider.object().components())
        if (std::strcmp(c->TypeName(), "Platform") == 0) return true;
    return false;
}

}  // namespace

void IslandControl::Describe(platform::TypeBuilder<IslandControl>& t) {
    t.Field("_radius", &IslandControl::_radius)
        .Operation("CoolDestroy", &IslandControl::CoolDestroy);
}

void IslandControl::Start() {
    // The interval is drawn once for each island, which spreads the overlap tests of many islands
    // over different frames.
    StartSequence(CheckRepeatedly(random().Range(2.0f, 3.0f)));
    if (auto* jumper = object().GetComponent<JumpForwardBall>())
        jumper->jump.Add(this, &IslandControl::OnJumpForward);
}

platform::Sequence IslandControl::CheckRepeatedly(float every) {
    for (;;) {
        // Tests before the first wait, so an island placed on a platform need not stand there for
        // a whole interval.
        CheckPlatform();
        co_await platform::WaitSeconds(every);
    }
}

void IslandControl::SetScale(const glm::vec3& scale) {
    object().localScale = scale;
    // A scale of (2, 3, 2.5) gives a radius of 1.6 * 3 = 4.8.
    _radius = 1.6f * std::max({scale.x, scale.y, scale.z});
}

void IslandControl::CheckPlatform() {
    for (platform::Collider* collider : physics().OverlapSphere(object().position(), _radius, true))
        if (IsPlatform(*collider)) CoolDestroy();
}

void IslandControl::CoolDestroy() {
    platform::SceneObject& island = object();
    platform::Tweens& t = tweens();
    t.RotateY(island, 5000.0f, 2.0f).SetEase(platform::Ease::InCubic);
    // The shrink would run from 1 s to 3 s, but the object goes at 2 s. OutQuart has by then
    // covered 1 - 0.5^4, about 94 percent, so little is left to vanish.
    t.Scale(island, 0.0f, 2.0f).SetDelay(1.0f).SetEase(platform::Ease::OutQuart);
    t.LocalMoveY(island, 40.0f, 1.0f).SetDelay(1.0f).SetEase(platform::Ease::InBack);
    // A second request only asks for the same removal again.
    scene().Destroy(&island, 2.0f);
}

void IslandControl::OnJumpForward() {
    platform::SceneObject& island = object();
    const glm::vec3 size = island.localScale;
    island.localScale = glm::vec3(0.001f);
    tweens().Scale(island, size, 1.0f).SetEase(platform::Ease::InCubic);
}

}  // namespace game
