#include "game/course/EventQueueController.h"

#include <functional>

#include "game/course/Difficulty.h"
#include "game/course/Platform.h"
#include "game/course/PlatformQueue.h"
#include "game/scoring/ScoreSystemTracker.h"
#include "game/scoring/ScoresCalculator.h"
#include "platform/scene/Scene.h"
#include "platform/scene/TypeInfo.h"
#include "platform/sequence/Sequence.h"

namespace game {

void EventQueueController::Describe(platform::TypeBuilder<EventQueueController>&) {}

void EventQueueController::Start() {
    _platformQueue = FindObjectOfType<PlatformQueue>();
    _scoresCalculator = FindObjectOfType<ScoresCalculator>();
    _difficulty = FindObjectOfType<Difficulty>();
}

void EventQueueController::SubscribeScoreEvents(Platform* platform) {
    platform->LandEvent.Add(this, &EventQueueController::OnLandEvent);
    platform->ScoreSystemTracker->scoresEvent.Add(this, &EventQueueController::OnScoreAddEvent);
}

void EventQueueController::UnsubscribeScoreEvents(Platform* platform) {
    platform->LandEvent.Remove(this, &EventQueueController::OnLandEvent);
    platform->ScoreSystemTracker->scoresEvent.Remove(this, &EventQueueController::OnScoreAddEvent);
}

void EventQueueController::OnLandEvent(Platform* platform) {
    ++_landingCount;
    _landingPlatform = platform;
    // A quick bounce lands again before the waiting score is released and
    // overwrites the jump count with 0.
    _jumpPlatformsCount = _platformQueue->OnMoveNextPlatform(platform);
    PlatformLandEvent.Raise(platform);
    _isEndOnLand = true;
    // A hop back onto the platform the ball stood on may never leave its score
    // zone, and then no rating of its own follows. Its rating, if any, came
    // before it (a score waits) or comes in the frame of its contact.
    _hopFrame = _jumpPlatformsCount == 0 && _waitingScores == 0 ? time().frameCount : -1;
}

void EventQueueController::OnScoreAddEvent(int score) {
    Scores = score;
    // A rating in a later frame than a hop is the next shot's: the hop had none,
    // books nothing, and must not take this rating from its own landing.
    if (_hopFrame >= 0 && _hopFrame != time().frameCount) _isEndOnLand = false;
    _hopFrame = -1;
    ++_waitingScores;
    StartSequence(WaitLandAddScore(score));
}

platform::Sequence EventQueueController::WaitLandAddScore(int score) {
    // The wait names a member, not a lambda: a temporary held across the suspension
    // is a field of the coroutine frame, and a closure type has no linkage to give it.
    co_await platform::WaitUntil(std::bind_front(&EventQueueController::IsEndOnLand, this));
    // The first waiting score to see the flag takes it; others wait on.
    _isEndOnLand = false;
    --_waitingScores;
    _bookedRings.push_back(score);
    _scoresCalculator->AddScore(score, _jumpPlatformsCount);
    _difficulty->AddDifficulty(_jumpPlatformsCount);
    EndOnLand.Raise(_landingPlatform.get());
}

}  // namespace game
