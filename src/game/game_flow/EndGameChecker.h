#pragma once
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/scene/Component.h"

namespace game {

class EventQueueController;
class GameController;
class LevelManager;
class Platform;

/// Declares a story level won when a scored landing is on its finish platform.
class EndGameChecker : public platform::Component {
public:
    SKYPUTT_COMPONENT(EndGameChecker)

    /// Raised after a win has been set.
    platform::Event<> GameEnd;

    /// Takes the current level's finish platform and hears every scored landing.
    void Start() override;
    void OnDestroy() override;
    /// A scored landing: on the finish platform the state becomes Win.
    void CheckEnd(Platform* platform);

    /// The finish platform taken at start.
    Platform* FinishPlatform() const { return _finishPlatform.get(); }

    static void Describe(platform::TypeBuilder<EndGameChecker>&);

private:
    platform::Ref<LevelManager> _levelManager;
    platform::Ref<EventQueueController> _eventQueueController;
    platform::Ref<Platform> _finishPlatform;
    platform::Ref<game::GameController> _gameController;
};

}  // namespace game
