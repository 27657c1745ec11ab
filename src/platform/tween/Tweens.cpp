#include "platform/tween/Tweens.h"

// Placeholder until the tween library lands.
namespace platform {
struct TweenState {};
TweenHandle& TweenHandle::SetEase(Ease) { return *this; }
TweenHandle& TweenHandle::SetDelay(float) { return *this; }
TweenHandle& TweenHandle::SetCurve(const AnimationCurve&) { return *this; }
TweenHandle& TweenHandle::SetLoops(int, LoopType) { return *this; }
TweenHandle& TweenHandle::OnUpdate(std::function<void()>) { return *this; }
TweenHandle& TweenHandle::OnComplete(std::function<void()>) { return *this; }
void TweenHandle::Kill() {}
bool TweenHandle::IsActive() const { return false; }
Tweens::Tweens(Log& log) : _log(log) {}
Tweens::~Tweens() = default;
TweenHandle Tweens::Run(SceneObject*, float, std::function<void()>, std::function<void(float)>) { return {}; }
TweenHandle Tweens::Float(SceneObject*, float, float, float, std::function<void(float)>) { return {}; }
TweenHandle Tweens::MoveY(SceneObject&, float, float) { return {}; }
TweenHandle Tweens::LocalMoveY(SceneObject&, float, float) { return {}; }
TweenHandle Tweens::LocalMoveZ(SceneObject&, float, float) { return {}; }
TweenHandle Tweens::LocalMove(SceneObject&, const glm::vec3&, float) { return {}; }
TweenHandle Tweens::Scale(SceneObject&, const glm::vec3&, float) { return {}; }
TweenHandle Tweens::Scale(SceneObject&, float, float) { return {}; }
TweenHandle Tweens::ScaleY(SceneObject&, float, float) { return {}; }
TweenHandle Tweens::RotateZ(SceneObject&, float, float) { return {}; }
void Tweens::Advance(float) {}
void Tweens::Kill(const SceneObject*) {}
void Tweens::KillAll() {}
size_t Tweens::ActiveCount() const { return 0; }
}  // namespace platform
