/*
 * Keeps a cloud crossing the view without end. Start works out the half-width and begins the first
 * crossing; the end of each crossing calls MoveCloud, which begins the next from the left. A
 * forward jump only changes the size, and the crossing under way goes on.
 */
#include "game/scenery/CloudMove.h"

#include <algorithm>

#include "game/common/CameraEdge.h"
#include "game/scenery/JumpForwardBall.h"
#include "platform/core/Random.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Tweens.h"
#include "platform/scene/TypeInfo.h"

namespace game {

void CloudMove::Describe(platform::TypeBuilder<CloudMove>& t) {
    t.Field("edge", &CloudMove::edge);
}

// A cloud of scale (4, 3, 5) sums to 12, so it gets 60 to 120 s.
float CloudMove::RandomTime() {
    const glm::vec3 s = object().localScale;
    return random().Range(5.0f, 10.0f) * (s.x + s.y + s.z);
}

void CloudMove::Start() {
    edge = 15.0f + CameraEdge::XPositionByZ(object().position().z);
    // The first crossing starts anywhere along the path, so the clouds do not all enter from the
    // left together.
    Cross(random().Range(-edge, edge - 1.0f));
    if (auto* jumper = object().GetComponent<JumpForwardBall>())
        jumper->jump.Add(this, &CloudMove::OnJumpForward);
}

void CloudMove::OnDestroy() {
    tweens().KillAll();
}

void CloudMove::Cross(float from) {
    tweens()
        .Float(&object(), from, edge, RandomTime(), [this](float x) { MoveX(x); })
        .OnComplete([this] { MoveCloud(); });
    tweens().RotateBy(object(), {1.0f, 0.0f, 0.0f}, 700.0f, 2.0f * RandomTime());
}

void CloudMove::MoveCloud() {
    Cross(-edge);
}

void CloudMove::MoveX(float x) {
    // Reads the position anew on each step, so a height or depth changed by a jump during the
    // crossing is kept.
    glm::vec3 at = object().position();
    at.x = x;
    object().SetPosition(at);
}

void CloudMove::OnJumpForward() {
    const float sx = random().Range(3.0f, 5.0f);
    const float sz = random().Range(3.0f, 5.0f);
    platform::SceneObject& cloud = object();
    cloud.localScale = glm::vec3(0.001f);
    // The height takes the smaller side: 4 and 3 give (4, 3, 3).
    tweens().Scale(cloud, {sx, std::min(sx, sz), sz}, 6.0f).SetEase(platform::Ease::InCubic);
}

}  // namespace game
