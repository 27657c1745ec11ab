#pragma once
#include <cstdint>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/scene/Component.h"

namespace game {

class Difficulty;
class Platform;
class PlatformQueue;
class ScoresCalculator;

/// The landing-event hub. Every queued platform reports its contacts and its
/// score zone here; a contact advances the queue at once, and each zone report
/// waits for the next landing so its points are booked with that landing's
/// jump count, whichever of the two came first.
class EventQueueController : public platform::Component {
public:
    SKYPUTT_COMPONENT(EventQueueController)

    /// Finds the queue, the score hub and the difficulty.
    void Start() override;

    /// Hears the platform's landings and its score zone.
    void SubscribeScoreEvents(Platform* platform);
    /// Stops hearing them.
    void UnsubscribeScoreEvents(Platform* platform);
    /// A landing report: advance the queue, announce it, set the landing flag.
    void OnLandEvent(Platform* platform);
    /// A score-zone report: wait for a landing, then book the points.
    void OnScoreAddEvent(int score);

    /// Set by a landing report, cleared when a waiting score is released.
    bool IsEndOnLand() const { return _isEndOnLand; }
    /// The platform of the latest landing report.
    Platform* LandingPlatform() const { return _landingPlatform.get(); }
    /// The jump count of the latest landing report.
    int JumpPlatformsCount() const { return _jumpPlatformsCount; }
    /// Landing reports heard in this game (the run report shows it).
    int LandingCount() const { return _landingCount; }
    /// The ring points of every landing booked in this game, in order (what a
    /// shared result draws a symbol for).
    const std::vector<int>& BookedRings() const { return _bookedRings; }

    /// Points of the latest score-zone report.
    int Scores = 0;
    /// Raised after a landing's points have been booked (the win check).
    platform::Event<Platform*> EndOnLand;
    /// Raised at every landing report, once the queue has advanced.
    platform::Event<Platform*> PlatformLandEvent;

    static void Describe(platform::TypeBuilder<EventQueueController>&);

private:
    platform::Sequence WaitLandAddScore(int score);

    platform::Ref<PlatformQueue> _platformQueue;
    platform::Ref<ScoresCalculator> _scoresCalculator;
    platform::Ref<Difficulty> _difficulty;
    bool _isEndOnLand = false;
    /// Scores started and not yet released.
    int _waitingScores = 0;
    /// The frame of a landing back on the platform the ball stood on while no
    /// score waited; -1 when the flag comes from any other landing.
    int64_t _hopFrame = -1;
    platform::Ref<Platform> _landingPlatform;
    int _jumpPlatformsCount = 0;
    int _landingCount = 0;
    std::vector<int> _bookedRings;
};

}  // namespace game
