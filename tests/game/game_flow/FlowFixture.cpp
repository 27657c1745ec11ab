#include "game/game_flow/FlowFixture.h"

#include <nlohmann/json.hpp>

#include "content/ComponentRegistry.h"
#include "content/JsonFieldSource.h"
#include "content/SceneDocument.h"
#include "content/StartupOrder.h"
#include "platform/scene/Scene.h"
#include "platform/scene/TypeInfo.h"

namespace flowfixture {

namespace {

/// Sets a scene field from JSON, through the loader's own value reader, so the
/// controller's nested records are filled the way the scene file fills them.
template <class T>
void SetJson(T& component, const std::string& field, const nlohmann::json& value) {
    static const auto document =
        content::SceneDocument::Parse(R"({"objects": []})", "fixture", nullptr);
    static const platform::TypeInfo info = platform::DescribeType<T>();
    content::BuildContext context{document, &component.scene(), nullptr};
    content::JsonFieldSource source(context, &component.object(), value, "/" + field);
    info.fields.at(field)(component, source);
}

/// A UI object under `parent` with a rectangle of `size` at `at` from the middle.
inline platform::SceneObject* UiObject(platform::Scene& s, platform::SceneObject* parent,
                                       const std::string& name, glm::vec2 at = {0, 0},
                                       glm::vec2 size = {300, 150}) {
    platform::SceneObject* o = s.CreateObject(name, parent);
    o->AddComponent<platform::RectTransform>()->size = size;
    o->localPosition = {at, 0.0f};
    return o;
}

}  // namespace

void FlowWorld::Load() {
    ctx.Build([this](platform::Scene& s) { Make(s); });
    ctx.Frames(1);
}

void FlowWorld::Make(platform::Scene& s) {
    winEvents = loseEvents = checkerEnds = restarts = 0;
    level1.clear();
    s.physics().SetGravity(glm::vec3(0.0f));
    course = {};
    coursefixture::Course::Tuning tuning;
    tuning.dynamicBall = true;
    tuning.look.animation = false;  // no bobbing: platforms stay where they are put
    tuning.startPoints = 1000000;   // the endless multiplier stays at 1: plain sums
    course.Add(s, tuning);
    MakeLevels(s);
    control = s.CreateObject("Control")->AddComponent<game::Control>();
    control->_ball = course.ball;
    control->object().SetActive(false);
    look = s.CreateObject("Rig")->AddComponent<game::LookAtNextPlatform>();
    look->ball = course.ball;
    look->_platformQueue = course.queue;
    look->eventQ = course.hub;
    MakeScreens(s);
    money = s.CreateObject("Money")->AddComponent<game::MoneyKeeper>();
    totals = s.CreateObject("Totals")->AddComponent<game::TotalScore>();
    MakeController(s);
    totals->_presenter = presenter;
    totals->_calculator = course.scores;
    totals->_keeper = money;
    totals->_gameController = controller;
    continueButton->onClick.Add(totals, &game::TotalScore::Continue);
    MakeChecks(s);
}

void FlowWorld::MakeLevels(platform::Scene& s) {
    platform::SceneObject* root = s.CreateObject("Levels");
    levels = root->AddComponent<game::LevelManager>();
    std::vector<coursefixture::Value> list;
    for (int l = 1; l <= 2; ++l) {
        platform::SceneObject* level = s.CreateObject(l == 1 ? "Level1" : "Level2", root);
        list.emplace_back(level->AddComponent<game::Level>());
        for (int i = 1; i <= 4 - l; ++i) {
            const char* names[] = {"", "P1", "P2", "P3"};
            auto* p = coursefixture::BuildPlatform(s, level, names[i], {false});
            p->localPosition = {static_cast<float>(l - 1), 6.0f, 12.0f * static_cast<float>(i)};
            if (l == 1) level1.push_back(p->GetComponent<game::Platform>());
        }
    }
    coursefixture::SetField(*levels, "_levels", coursefixture::Value(list));
    levels->firstPlatform = course.first;
}

void FlowWorld::MakeScreens(platform::Scene& s) {
    platform::SceneObject* root = s.CreateObject("Canvas");
    canvas = root->AddComponent<platform::Canvas>();
    startMenu = UiObject(s, root, "StartMenu", {0, 0}, {1080, 1920});
    storyPlay = UiObject(s, root, "StoryPlay", {0, 0}, {1080, 1920});
    endlessPlay = UiObject(s, root, "EndlessPlay", {0, 0}, {1080, 1920});
    loseScreen = UiObject(s, root, "LoseScreen", {0, 0}, {1080, 1920});
    winPanel = UiObject(s, root, "WinPanel", {0, 0}, {1080, 1920});
    panel = winPanel->AddComponent<game::EndGamePanel>();
    panel->panelToFade = UiObject(s, winPanel, "Fade")->AddComponent<platform::Image>();
    panel->panelToFade2 = UiObject(s, winPanel, "Fade2")->AddComponent<platform::Image>();
    platform::SceneObject* top = UiObject(s, winPanel, "Top", {0, 900}, {1000, 1200});
    panel->topPanel = top->GetComponent<platform::RectTransform>();
    platform::SceneObject* title = UiObject(s, top, "Title", {0, 400});
    title->localScale = glm::vec3(0.0f);
    panel->WINText = title->AddComponent<platform::Image>();
    presenter = top->AddComponent<game::TotalScorePresenter>();
    presenter->score = UiObject(s, top, "Score", {0, 0})->AddComponent<platform::Text>();
    platform::SceneObject* multiplier = UiObject(s, top, "Multiplier", {0, 100});
    presenter->multiplier = multiplier->AddComponent<platform::Text>();
    multiplier->SetActive(false);
    presenter->totalScore = UiObject(s, top, "Total", {0, -150})->AddComponent<platform::Text>();
    panel->totalScorePresenter = presenter;
    panel->rewardButton =
        UiObject(s, winPanel, "Reward", {-250, -700})->AddComponent<platform::Button>();
    continueButton =
        UiObject(s, winPanel, "Continue", {250, -700})->AddComponent<platform::Button>();
    panel->continueButton = continueButton;
    winPanel->SetActive(false);
    loseScreen->SetActive(false);
}

void FlowWorld::MakeController(platform::Scene& s) {
    controller = s.CreateObject("Game")->AddComponent<game::GameController>();
    content::StartupOrder::Apply(*controller);  // ranked as the loader ranks it
    SetJson(*controller, "_gameStarter",
            {{"_levelManager", "/Levels"},
             {"_queue", "/Course"},
             {"_scoresCalculator", "/Course"},
             {"_lookAtNextPlatform", "/Rig"},
             {"ballControl", "/Control"}});
    SetJson(*controller, "_gameEnd", {{"totalScore", "/Totals"}});
    SetJson(*controller, "_menuController",
            {{"levelPlayMenuObjects", {"/Canvas/StoryPlay"}},
             {"endlessPlayMenuObjects", {"/Canvas/EndlessPlay"}},
             {"startMenuObjects", {"/Canvas/StartMenu"}},
             {"winMenuObjects", {"/Canvas/WinPanel"}},
             {"loseMenuObjects", {"/Canvas/LoseScreen"}}});
    controller->GameEnd().WinEvent.Add([this] { ++winEvents; });
    controller->GameEnd().LoseEvent.Add([this] { ++loseEvents; });
    controller->RestartGameEvent.Add([this] { ++restarts; });
}

void FlowWorld::MakeChecks(platform::Scene& s) {
    platform::SceneObject* o = s.CreateObject("Checks");
    checker = o->AddComponent<game::EndGameChecker>();
    checker->GameEnd.Add([this] { ++checkerEnds; });
    lose = o->AddComponent<game::LoseGame>();
    lose->_ball = course.ball;
    lose->_gameController = controller;
    reviver = o->AddComponent<game::Reviver>();
    reviver->_platformQueue = course.queue;
    reviver->_ball = course.ball;
    reviver->_gameController = controller;
}

void FlowWorld::ScoredLanding(game::Platform* platform, int points) {
    coursefixture::Course::Zone(platform, points);
    course.Land(platform);
    ctx.Frames(1);
}

void FlowWorld::Fall() {
    course.ball->object().SetPosition({0.0f, -10.5f, 20.0f});
    ctx.Frames(1);
}

void FlowWorld::Tap(const platform::Button& button) {
    ctx.TapMiddle(*canvas, button.object());
}

}  // namespace flowfixture
