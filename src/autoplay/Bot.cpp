#include "autoplay/Bot.h"

#include <algorithm>

#include "autoplay/ShotPlanner.h"
#include "game/course/Platform.h"
#include "game/course/PlatformQueue.h"
#include "game/game_flow/GameController.h"
#include "game/score_display/EndGamePanel.h"
#include "game/shot/Ball.h"
#include "game/shot/Control.h"
#include "platform/scene/Scene.h"
#include "platform/ui/AdvertCard.h"
#include "platform/ui/UiComponents.h"

namespace autoplay {

namespace {

// Walks up from the object itself, so the nearest canvas wins when canvases are nested; null when
// no ancestor has one.
platform::Canvas* CanvasOf(const platform::SceneObject& object) {
    for (const platform::SceneObject* o = &object; o; o = o->parent())
        if (auto* canvas = o->GetComponent<platform::Canvas>()) return canvas;
    return nullptr;
}

}  // namespace

Bot::Bot(platform::Engine& engine, Settings settings)
    : _engine(engine), _settings(settings), _random(settings.seed) {
    // AimError scales its spread by 1 - skill, so a skill above 1 would turn the spread negative
    // and one below 0 would exceed kAimSpread.
    _settings.skill = std::clamp(_settings.skill, 0.0f, 1.0f);
}

void Bot::BeforeFrame() {
    if (!_engine.HasScene()) return;
    // The load count tells scenes apart, so loading the same scene again also refreshes the cached
    // objects.
    if (_engine.sceneLoads() != _scene) NewScene();
    // A finger mid-gesture finishes it before looking at anything else.
    if (!_finger.Busy() && _controller && !_leaving) {
        // Watch goes first because Decide relies on the rest count and platform motion it updates.
        Watch();
        Decide();
    }
    // Fed even when nothing was decided, so a gesture under way keeps advancing; one queued by
    // Decide is already fed in this frame.
    _finger.Feed(_engine.input());
}

// Resets what belongs to one scene, including the once-per-scene reward and revive flags. The
// random generator and the shot and tap counts carry on, so one seed covers the whole run.
void Bot::NewScene() {
    platform::Scene& scene = _engine.scene();
    _scene = _engine.sceneLoads();
    _controller = scene.FindObjectOfType<game::GameController>(true);
    _ball = scene.FindObjectOfType<game::Ball>(true);
    _queue = scene.FindObjectOfType<game::PlatformQueue>(true);
    _control = scene.FindObjectOfType<game::Control>(true);
    _panel = scene.FindObjectOfType<game::EndGamePanel>(true);
    _card = scene.FindObjectOfType<platform::AdvertCard>(true);
    _tookReward = _tookRevive = _advertAsked = _advertSeen = false;
    _buttons.clear();
    for (platform::Button* button : scene.FindObjectsOfType<platform::Button>(true))
        _buttons.emplace(button->object().name(), button);  // the first of a name
    _canvases.clear();
    for (platform::Canvas* canvas : scene.FindObjectsOfType<platform::Canvas>(true))
        _canvases.emplace_back(canvas);
    // Drops a gesture left over from the old scene, which would otherwise land on the new one.
    _finger = PointerScript();
    _leaving = false;
    _seen = nullptr;
    _ballStill = 0;
    _lastTarget = nullptr;
    _target.Reset();
    _awaitingFlight = false;
}

void Bot::Watch() {
    if (const game::Ball* ball = _ball.get()) {
        // A ball at rest rides its platform's bob: still means not rolling or
        // falling, not motionless; and rest counts from the end of a flight.
        const glm::vec3 at = ball->object().position();
        const glm::vec3 moved = at - _lastBall;
        const bool flying = ball->BallSt() == game::Ball::BallState::FLY;
        // Sideways movement has the tighter limit: a step of 0.01 straight up still counts as
        // rest, while 0.01 along x sets the count back to zero.
        const bool still =
            glm::length(glm::vec2(moved.x, moved.z)) < 0.002f && std::abs(moved.y) < 0.02f;
        _ballStill = still && !flying ? _ballStill + 1 : 0;
        _lastBall = at;
        if (flying) _awaitingFlight = false;
    }
    const game::Platform* target = NextPlatform();
    // Motion samples of two platforms must not mix, so a change of target starts the observation
    // afresh.
    if (target != _lastTarget) {
        _lastTarget = target;
        _target.Reset();
    }
    if (target)
        _target.Observe(target->object().position(), _engine.time().time, _engine.time().deltaTime);
}

void Bot::Decide() {
    if (WatchingAdvert()) return;
    switch (_controller->State()) {
        case game::GameState::Start:
            PressStartButton();
            return;
        case game::GameState::Play:
        case game::GameState::Resume:
            Shoot();
            return;
        case game::GameState::Win:
            PressContinue();
            return;
        case game::GameState::Lose:
            // An endless fall ends on the panel, a story fall on the lose screen.
            if (!PressContinue() && !PressRevive()) PressRestart();
            return;
    }
}

bool Bot::PressStartButton() {
    const char* name = kPlayButton;
    if (_settings.mode == game::ModeEnum::Story) name = kStoryButton;
    if (_settings.mode == game::ModeEnum::Endless) name = kEndlessButton;
    if (_settings.daily) name = kDailyButton;
    return TapWhenRead(FindButton(name), kReadMenu);
}

// True means the panel is up, even if nothing was tapped yet; this keeps the Lose branch of Decide
// from going on to revive or restart while the panel is being read.
bool Bot::PressContinue() {
    game::EndGamePanel* panel = _panel.get();
    platform::Button* button = panel ? panel->continueButton.get() : nullptr;
    if (!button || !button->Clickable()) return false;
    // The reward advert first, once per panel.
    platform::Button* reward = panel->rewardButton.get();
    if (!_tookReward && reward && reward->Clickable()) {
        if (TapWhenRead(reward, kReadPanel)) {
            _tookReward = true;
            AskedForAdvert();
        }
        return true;
    }
    if (TapWhenRead(button, kReadPanel)) _leaving = true;
    return true;  // on the panel, reading it or done
}

// True also while the button is still being read, so restart is not tapped first. Once used, it
// returns false until a new scene, and a later loss goes to restart.
bool Bot::PressRevive() {
    if (_tookRevive) return false;
    platform::Button* alive = FindButton(kReviveButton);
    if (!alive) return false;
    if (TapWhenRead(alive, kReadMenu)) {
        _tookRevive = true;
        AskedForAdvert();
    }
    return true;
}

bool Bot::WatchingAdvert() {
    const platform::AdvertCard* card = _card.get();
    if (card && card->Showing()) {
        _advertSeen = true;
        return true;
    }
    if (!_advertAsked) return false;
    // Played (or refused) and gone, or never came: back to the game.
    if (_advertSeen || _engine.time().time - _advertAskedAt >= kAdvertPatience) {
        _advertAsked = false;
        return false;
    }
    return true;
}

void Bot::AskedForAdvert() {
    _advertAsked = true;
    // Cleared so that a card shown before this request does not count as its answer.
    _advertSeen = false;
    _advertAskedAt = _engine.time().time;
}

bool Bot::PressRestart() {
    if (!TapWhenRead(FindButton(kRestartButton), kReadMenu)) return false;
    _leaving = true;
    return true;
}

// Called every frame until it returns true; the wait runs from the first call with this button,
// and passing a different one restarts it.
bool Bot::TapWhenRead(platform::Button* button, double wait) {
    if (!button || !button->Clickable()) return false;
    const double now = _engine.time().time;
    if (button != _seen) {
        _seen = button;
        _seenSince = now;
    }
    // The tiny allowance keeps rounding in the clock from costing one more frame when the wait is
    // exactly up.
    if (now - _seenSince + 1e-9 < wait) return false;
    Tap(*button);
    _seen = nullptr;
    return true;
}

void Bot::Tap(const platform::Button& button) {
    platform::Canvas* canvas = CanvasOf(button.object());
    auto* rect = button.object().GetComponent<platform::RectTransform>();
    if (!canvas || !rect) return;
    _finger.Tap(canvas->CanvasToScreen(rect->CanvasRect().center()));
    ++_taps;
}

platform::Button* Bot::FindButton(const std::string& name) const {
    auto it = _buttons.find(name);
    platform::Button* button = it == _buttons.end() ? nullptr : it->second.get();
    // Clickable is asked at each lookup, since the map is filled once per scene while buttons come
    // and go.
    return button && button->Clickable() ? button : nullptr;
}

game::Platform* Bot::NextPlatform() const {
    const game::PlatformQueue* queue = _queue.get();
    const game::PlatformList* platforms = queue ? queue->Platforms() : nullptr;
    if (!platforms || platforms->size() < 2) return nullptr;
    return (*platforms)[1].get();
}

bool Bot::Shoot() {
    game::Control* control = _control.get();
    game::Ball* ball = _ball.get();
    if (!control || !control->started() || !control->isActiveAndEnabled() || !ball) return false;
    if (ball->BallSt() != game::Ball::BallState::STAY) return false;
    game::Platform* target = NextPlatform();
    if (!target) return GiveUpIfStuck();
    const double now = _engine.time().time;
    // After a drag the ball may still report STAY for a while; this prevents a second shot until
    // Watch sees it fly or kFlightWait runs out.
    if (_awaitingFlight && now - _shotAt < kFlightWait) return false;
    if (_ballStill < kStillFrames) return false;
    // The error is drawn only for a shot that is taken, so a seed gives one game.
    std::optional<glm::vec2> drag =
        ShotPlanner::Plan(_engine, *ball, *target, _target, glm::vec2(0.0f));
    if (!drag) return false;
    drag = ShotPlanner::Plan(_engine, *ball, *target, _target, AimError());
    if (!drag) return false;
    const glm::vec2 start = DragStart(*drag);
    _finger.Drag(start, start - *drag, 4);
    _awaitingFlight = true;
    _shotAt = now;
    ++_shots;
    return true;
}

bool Bot::GiveUpIfStuck() {
    // On the last platform with the game still running, the level cannot be won
    // any more (its finish landing was paired with an earlier score): like a
    // player, jump off and start the level again.
    if (_ballStill < kStuckFrames) return false;
    const glm::vec2 screen(_engine.input().screenSize());
    _finger.Drag({0.5f * screen.x, 0.9f * screen.y}, {0.5f * screen.x, 0.1f * screen.y}, 4);
    _ballStill = 0;
    return true;
}

glm::vec2 Bot::AimError() {
    const float spread = kAimSpread * (1.0f - _settings.skill);
    // Full skill returns before drawing any random number; a normal distribution also needs a
    // spread above zero.
    if (spread <= 0.0f) return glm::vec2(0.0f);
    std::normal_distribution<float> normal(0.0f, spread);
    const float x = normal(_random);
    return {x, normal(_random)};
}

glm::vec2 Bot::DragStart(glm::vec2 drag) const {
    const glm::vec2 screen(_engine.input().screenSize());
    const float margin = 0.02f * screen.y;
    // A little above the middle, so a pull down fits below it; both ends on the screen.
    glm::vec2 start(0.5f * screen.x, 0.62f * screen.y);
    for (int axis = 0; axis < 2; ++axis) {
        const float end = start[axis] - drag[axis];
        // Shifts the start by as much as the end overshoots. On a 1080 x 1920 screen the margin is
        // 38.4 and the start height 1190.4; a drag of 1400 would end at -209.6, so the start rises
        // by 248 to 1438.4 and the end lands on the margin.
        if (end < margin) start[axis] += margin - end;
        if (end > screen[axis] - margin) start[axis] -= end - (screen[axis] - margin);
        start[axis] = std::clamp(start[axis], margin, screen[axis] - margin);
    }
    // A finger that comes down on a button belongs to the UI: move off it.
    for (const auto& ref : _canvases) {
        const platform::Canvas* canvas = ref.get();
        // Steps down 6% of the screen height at a time, at most eight times per canvas, so a
        // canvas that covers everything cannot loop forever.
        for (int tries = 0; canvas && tries < 8 && canvas->HitTest(canvas->ScreenToCanvas(start));
             ++tries)
            start.y = std::clamp(start.y - 0.06f * screen.y, margin, screen.y - margin);
    }
    return start;
}

}  // namespace autoplay
