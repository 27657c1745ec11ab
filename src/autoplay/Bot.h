#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "autoplay/PointerScript.h"
#include "autoplay/TargetWatch.h"
#include "game/common/ModeEnum.h"
#include "platform/core/Ref.h"
#include "platform/runtime/Engine.h"

namespace platform {
class AdvertCard;
class Button;
class Canvas;
}  // namespace platform

namespace game {
class Ball;
class Control;
class EndGamePanel;
class GameController;
class Platform;
class PlatformQueue;
}  // namespace game

namespace autoplay {

/// A player that reads the screen and touches it, nothing else: it taps the
/// menu's buttons where they are drawn and shoots with touch-0 drags worked out
/// from the ballistic path to the middle of the next platform's target. A lower
/// skill aims worse, so weaker bots miss and their games end. It takes the
/// reward advert on every end-of-game panel and the revive advert on its first
/// fall of a story game, watches each advert to its end (it never taps under
/// the card), then goes on as before. It runs once
/// before every frame and pushes at most one pointer event a frame. Given the
/// same seed it plays the same game.
class Bot {
public:
    struct Settings {
        /// 1 aims true; 0 misses by several platform widths.
        float skill = 1.0f;
        /// The start screen's button to press; none: Play.
        std::optional<game::ModeEnum> mode;
        /// The start screen's Daily button instead: the course of the day.
        bool daily = false;
        uint64_t seed = 1;
    };

    // The scene's names of the buttons the bot looks for.
    static constexpr const char* kStoryButton = "StoryButton";
    static constexpr const char* kEndlessButton = "EndlessButton";
    static constexpr const char* kDailyButton = "DailyButton";
    static constexpr const char* kPlayButton = "PlayButton";
    static constexpr const char* kRestartButton = "RestartButton";
    static constexpr const char* kReviveButton = "Alive";

    /// How long the bot waits for an advert it asked for to come on screen: the
    /// placement's wait gives up at 10 s.
    static constexpr double kAdvertPatience = 10.5;

    /// Spread of the landing point in world units at skill 0; none at skill 1.
    static constexpr float kAimSpread = 2.0f;
    /// How long a player looks at a new screen before pressing its button.
    static constexpr double kReadMenu = 0.6;
    /// ... and at the end-of-game panel, which drops in.
    static constexpr double kReadPanel = 1.6;
    /// Frames the ball must be at rest before a shot.
    static constexpr int kStillFrames = 10;
    /// Frames at rest with nowhere to go before the bot gives the level up.
    static constexpr int kStuckFrames = 240;
    /// A shot that never flies (a drag too short to move the ball) is given up after this.
    static constexpr double kFlightWait = 2.0;

    Bot(platform::Engine& engine, Settings settings);

    /// Looks at the scene as it stands after the last frame and feeds the input
    /// for the next one. Call it before every Engine::Frame.
    void BeforeFrame();

    int shots() const { return _shots; }
    int taps() const { return _taps; }
    float skill() const { return _settings.skill; }

private:
    void NewScene();
    void Watch();
    void Decide();
    bool PressStartButton();
    bool PressContinue();
    bool PressRevive();
    /// True while an advert is on screen, or one it asked for may still come.
    bool WatchingAdvert();
    void AskedForAdvert();
    bool PressRestart();
    bool Shoot();
    bool GiveUpIfStuck();
    /// Taps `button` once it has been pressable for `wait` seconds.
    bool TapWhenRead(platform::Button* button, double wait);
    void Tap(const platform::Button& button);
    platform::Button* FindButton(const std::string& name) const;
    game::Platform* NextPlatform() const;
    /// A start for a drag by `drag` that keeps both ends on the screen and off the UI.
    glm::vec2 DragStart(glm::vec2 drag) const;
    glm::vec2 AimError();

    platform::Engine& _engine;
    Settings _settings;
    std::mt19937_64 _random;
    PointerScript _finger;
    int _scene = -1;        // the scene load the bot is playing in
    bool _leaving = false;  // pressed something that reloads the scene: wait for it

    // What the bot looks at, found once per scene.
    platform::Ref<game::GameController> _controller;
    platform::Ref<game::Ball> _ball;
    platform::Ref<game::PlatformQueue> _queue;
    platform::Ref<game::Control> _control;
    platform::Ref<game::EndGamePanel> _panel;
    platform::Ref<platform::AdvertCard> _card;
    std::map<std::string, platform::Ref<platform::Button>> _buttons;
    std::vector<platform::Ref<platform::Canvas>> _canvases;

    const platform::Button* _seen = nullptr;  // the button being read, and since when
    double _seenSince = 0.0;
    glm::vec3 _lastBall{0.0f};
    int _ballStill = 0;
    const game::Platform* _lastTarget = nullptr;
    TargetWatch _target;
    bool _awaitingFlight = false;  // a shot was dragged; the ball has not flown yet
    double _shotAt = 0.0;
    int _shots = 0;
    int _taps = 0;

    // Adverts, per scene: a restart is a new game.
    bool _tookReward = false;
    bool _tookRevive = false;
    bool _advertAsked = false;  // tapped for an advert that has not played yet
    bool _advertSeen = false;
    double _advertAskedAt = 0.0;
};

}  // namespace autoplay
