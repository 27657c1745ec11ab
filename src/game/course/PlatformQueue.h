#pragma once
#include <cstdint>
#include <memory>

#include "game/course/EndlessQueue.h"
#include "game/course/IModeVariations.h"
#include "game/course/LevelQueue.h"
#include "platform/core/Ref.h"
#include "platform/scene/Component.h"

namespace game {

class EventQueueController;
class Platform;
class PlatformSpawner;

/// The ordered platforms live in this game: element 0 is where the ball
/// stands, the rest lie ahead in the order it should reach them. A landing
/// advances the queue to the landed platform; the positions passed are the
/// jump count.
class PlatformQueue : public platform::Component, public IModeVariations {
public:
    SKYPUTT_COMPONENT(PlatformQueue)

    /// Finds the hub and the spawner and builds both strategies; runs before any
    /// game can start (content/StartupOrder ranks it early).
    void Start() override;

    /// Adopts the level's own list (no copy) and subscribes all of it.
    void StartLevelGame(std::shared_ptr<PlatformList> platforms) override;
    /// A new queue from the start platform plus three spawned ones.
    void StartEndlessGame() override;
    /// The endless course to come draws its platforms from `seed` alone (a
    /// course of the day); called before StartEndlessGame.
    void SeedCourse(uint64_t seed);
    /// Advances to `landingPlatform` and returns the jump count: its index in
    /// the queue, or -1 when it is not queued (then nothing moves).
    int OnMoveNextPlatform(Platform* landingPlatform);

    /// The queue; null until a game starts.
    const PlatformList* Platforms() const { return _platforms.get(); }
    /// The platform of the most recent landing report.
    Platform* LastLandedPlatform() const { return _lastLandedPlatform.get(); }

    static void Describe(platform::TypeBuilder<PlatformQueue>& t);

private:
    void InitQueues();
    void RequireStarted() const;

    std::shared_ptr<PlatformList> _platforms;
    platform::Ref<Platform> _firstPlatform;
    platform::Ref<Platform> _lastLandedPlatform;
    platform::Ref<PlatformSpawner> _spawner;
    platform::Ref<EventQueueController> _eventQueueController;
    QueueBase* _baseQueue = nullptr;
    std::unique_ptr<LevelQueue> _levelQueue;
    std::unique_ptr<EndlessQueue> _endlessQueue;
};

}  // namespace game
