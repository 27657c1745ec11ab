#include "game/course/PlatformQueue.h"

#include <algorithm>
#include <stdexcept>

#include "game/course/EventQueueController.h"
#include "game/course/MultiplierJumpBonus.h"
#include "game/course/Platform.h"
#include "game/course/PlatformSpawner.h"
#include "platform/core/Ref.h"
#include "platform/scene/Scene.h"
#include "platform/scene/TypeInfo.h"

namespace game {

void PlatformQueue::Describe(platform::TypeBuilder<PlatformQueue>& t) {
    t.Field("_firstPlatfrom", &PlatformQueue::_firstPlatform);
}

void PlatformQueue::Start() {
    _eventQueueController = FindObjectOfType<EventQueueController>();
    _spawner = FindObjectOfType<PlatformSpawner>();
    InitQueues();
}

void PlatformQueue::InitQueues() {
    platform::Ref<MultiplierJumpBonus> bonus = FindObjectOfType<MultiplierJumpBonus>();
    platform::Scene* owner = &scene();
    auto destroy = [owner](platform::SceneObject* o) { owner->Destroy(o); };
    platform::Ref<EventQueueController> hub = _eventQueueController;
    auto sub = [hub](Platform* p) { hub->SubscribeScoreEvents(p); };
    auto unSub = [hub](Platform* p) { hub->UnsubscribeScoreEvents(p); };
    _levelQueue = std::make_unique<LevelQueue>(destroy, sub, unSub, bonus);
    _endlessQueue = std::make_unique<EndlessQueue>(_spawner, destroy, sub, unSub, bonus);
}

void PlatformQueue::RequireStarted() const {
    // A game started before the queue's own start-up would find no strategies.
    if (!_levelQueue) throw std::logic_error("the platform queue has not started yet");
}

void PlatformQueue::StartLevelGame(std::shared_ptr<PlatformList> platforms) {
    if (!platforms) throw std::invalid_argument("a story game needs the level's platform list");
    RequireStarted();
    _platforms = std::move(platforms);
    // A borrowed pointer: the unique_ptr keeps ownership, so both strategies outlive a change of
    // mode.
    _baseQueue = _levelQueue.get();
    _baseQueue->Start(*_platforms);
}

void PlatformQueue::StartEndlessGame() {
    RequireStarted();
    _platforms = std::make_shared<PlatformList>(PlatformList{_firstPlatform});
    _baseQueue = _endlessQueue.get();
    _baseQueue->Start(*_platforms);
}

void PlatformQueue::SeedCourse(uint64_t seed) {
    RequireStarted();
    _spawner->SeedCourse(seed);
}

int PlatformQueue::OnMoveNextPlatform(Platform* landingPlatform) {
    _lastLandedPlatform = landingPlatform;
    if (!_baseQueue) throw std::logic_error("a landing before any game has started");
    auto at = std::find(_platforms->begin(), _platforms->end(), landingPlatform);
    // Computed before the strategy runs, because its removals shift the positions. In a queue A,
    // B, C a landing on C gives 2, and a bounce on A gives 0.
    int k = at == _platforms->end() ? -1 : static_cast<int>(at - _platforms->begin());
    _baseQueue->OnMoveNextPlatform(k, *_platforms);
    return k;
}

}  // namespace game
