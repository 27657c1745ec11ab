/*
 * Builds a small playable shot scene in code and offers the gestures and queries that shot tests
 * share. Touches enter through the test context and reach the control, which draws the preview
 * while dragging and on release works through the effector to start the swing and its sound; the
 * ball is pushed once the swing is far enough along. A test fixture inherits ShotWorld and must
 * call Load before using its pointers, which are null until then. Loading again points them at the
 * newly built objects.
 */
#pragma once
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "game/collection/StickFixture.h"
#include "game/shot/Ball.h"
#include "game/shot/Control.h"
#include "game/shot/GolfStickAnimation.h"
#include "game/shot/ShotEffector.h"
#include "game/shot/ShotSounds.h"
#include "game/shot/Trajectory.h"
#include "platform/render/RenderComponents.h"
#include "platform/scene/AudioSource.h"
#include "platform/scene/Collider.h"
#include "platform/scene/PhysicsWorld.h"
#include "platform/scene/Rigidbody.h"
#include "support/GameTestContext.h"

namespace shotfixture {

/// What the shot scene is made of; tests change it before Load.
struct ShotScene {
    glm::vec3 gravity{0.0f, -9.81f, 0.0f};
    glm::vec3 ballAt{0.0f, 5.0f, 0.0f};
    bool ballUsesGravity = false;  ///< off: the ball keeps its launch velocity
    bool ground = false;           ///< a box for the ball to rest on
};

/// The ball in real physics (mass 1, speed 1, no drag, so speed x 0.02 / mass is
/// 1/50), the preview line, the sticks, the swing with its sounds, and the control.
struct ShotWorld {
    support::GameTestContext ctx;
    stickfixture::Sticks sticks;
    game::Ball* ball = nullptr;
    platform::Rigidbody* body = nullptr;
    platform::LineRenderer* line = nullptr;
    game::Control* control = nullptr;

    void Load(const ShotScene& setup = {}) {
        // The settings are captured by copy, so the builder doesn't depend on the argument, which
        // for the default {} is a temporary.
        ctx.Build([this, setup](platform::Scene& s) {
            s.physics().SetGravity(setup.gravity);
            sticks.Add(s);
            platform::SceneObject* b = s.CreateObject("Ball");
            b->localPosition = setup.ballAt;
            body = b->AddComponent<platform::Rigidbody>();
            body->mass = 1.0f;
            body->drag = 0.0f;
            body->useGravity = setup.ballUsesGravity;
            // Swept collision keeps a small, fast ball from passing through the thin ground
            // between two physics steps.
            body->continuousCollision = true;
            b->AddComponent<platform::SphereCollider>()->radius = 0.1f;
            ball = b->AddComponent<game::Ball>();
            // With these values a downward drag of 200 pixels, whose vector is (0, 200, 200),
            // launches the ball at (0, 4, 4).
            ball->speed = 1.0f;
            if (setup.ground) {
                platform::SceneObject* g = s.CreateObject("Ground");
                // The box is 0.2 high and centred 0.2 below the ball, so its top is 0.1 below the
                // ball's centre, exactly one radius: the ball starts in contact instead of
                // falling. For a ball at height 5 the top is at 4.9.
                g->localPosition = setup.ballAt - glm::vec3(0.0f, 0.2f, 0.0f);
                g->AddComponent<platform::BoxCollider>()->size = {1.0f, 0.2f, 1.0f};
            }

            platform::SceneObject* t = s.CreateObject("Trajectory");
            line = t->AddComponent<platform::LineRenderer>();
            auto* trajectory = t->AddComponent<game::Trajectory>();

            platform::SceneObject* pivot = s.CreateObject("StickPivot");
            pivot->localPosition = setup.ballAt + glm::vec3(-0.3f, 0.0f, 0.0f);
            auto* swing = s.CreateObject("Swing")->AddComponent<game::GolfStickAnimation>();
            swing->stick = pivot;
            swing->curve = platform::AnimationCurve::Linear();
            platform::SceneObject* so = s.CreateObject("ShotSounds");
            // ShotSounds plays through the AudioSource on its own object, so both must sit on the
            // same one.
            so->AddComponent<platform::AudioSource>();
            auto* sounds = so->AddComponent<game::ShotSounds>();
            // ShotSoundsPlayed recognises these clips by their leading "shot"; a clip named
            // otherwise would not be counted.
            sounds->sounds = {{"shot1"}, {"shot2"}, {"shot3"}};
            auto* effector = s.CreateObject("ShotEffector")->AddComponent<game::ShotEffector>();
            effector->_stickAnimation = swing;
            effector->_sounds = sounds;

            control = s.CreateObject("Control")->AddComponent<game::Control>();
            control->_ball = ball;
            control->_trajectoryRenderer = trajectory;
            control->effector = effector;
        });
        ctx.Frames(1);
    }

    // True from the launch, not from the release: during the swing it is still false. A launch
    // without force also counts until the ball is found at rest.
    bool Flying() const { return ball->BallSt() == game::Ball::BallState::FLY; }
    /// A drag from `from` to `to`, one frame per event, released at `to`.
    void Drag(glm::vec2 from, glm::vec2 to) {
        // Each event gets its own frame, so press, move and release are handled one after another.
        // The last frame handles the release only; the launch follows about 0.4 s later, so
        // callers wait for Flying or simulate on.
        ctx.Down(from.x, from.y);
        ctx.Frames(1);
        ctx.Move(to.x, to.y);
        ctx.Frames(1);
        ctx.Up(to.x, to.y);
        ctx.Frames(1);
    }
    size_t ShotSoundsPlayed() {
        size_t n = 0;
        // Searching backwards from position 0 can match only at the very start, which makes this a
        // prefix test.
        for (const auto& p : ctx.played())
            if (p.clip.rfind("shot", 0) == 0) ++n;
        return n;
    }
};

}  // namespace shotfixture
