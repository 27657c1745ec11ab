#include "game/course/CourseFixture.h"
#include "platform/scene/Scene.h"

namespace coursefixture {

bool Value::IsNull() const {
    return _kind == Kind::Null;
}
bool Value::IsArray() const {
    return _kind == Kind::Array;
}
bool Value::IsObject() const {
    // Kind::Object is a reference to a scene object, not a group of named fields. No kind holds
    // such a group, so Keys is empty and Member throws.
    return false;
}
int Value::AsInt() const {
    return _kind == Kind::Int ? _int : Throw("an integer");
}
float Value::AsFloat() const {
    // Whole numbers are accepted, so a field of type float can be given 2 as well as 2.0f. The
    // reverse does not hold: AsInt refuses a float.
    if (_kind == Kind::Int) return static_cast<float>(_int);
    return _kind == Kind::Float ? _float : static_cast<float>(Throw("a number"));
}
bool Value::AsBool() const {
    // No kind holds a flag, so this throws every time; the comparison only gives the return
    // statement a bool.
    return Throw("a flag") != 0;
}
std::string Value::AsString() const {
    if (_kind != Kind::Text) Throw("a text");
    return _text;
}
size_t Value::Size() const {
    return _items.size();
}
std::unique_ptr<platform::FieldSource> Value::At(size_t i) const {
    // The element is copied, so it stays valid after this Value is gone. An index past the end
    // throws std::out_of_range, which is also what a Value that is not an array gives, as its list
    // is empty.
    return std::make_unique<Value>(_items.at(i));
}
std::vector<std::string> Value::Keys() const {
    return {};
}
std::unique_ptr<platform::FieldSource> Value::Member(const std::string&) const {
    Throw("an object");
    return nullptr;
}
platform::SceneObject* Value::AsObject() const {
    // Null is allowed and yields a null pointer, so a reference can be set to nothing. AsPrefab
    // makes no such exception.
    if (_kind != Kind::Null && _kind != Kind::Object) Throw("a reference");
    return _object;
}
platform::Prefab Value::AsPrefab() const {
    if (_kind != Kind::Prefab) Throw("a prefab");
    return _prefab;
}
void Value::Fail(const std::string& expected) const {
    Throw(expected);
    // Not reached, since Throw does not return. It is here because Throw is not declared
    // [[noreturn]] while Fail is, and such a function must not run off its end.
    std::abort();
}
// Returns int in name only, so that it can stand in a conditional expression beside a real value.
int Value::Throw(const std::string& expected) {
    throw std::invalid_argument("test field: expected " + expected);
}

platform::SceneObject* BuildPlatform(platform::Scene& s, platform::SceneObject* parent,
                                     const std::string& name, const PlatformLook& look) {
    platform::SceneObject* root = s.CreateObject(name, parent);
    auto* solid = root->AddComponent<platform::CylinderCollider>();
    solid->radius = look.radius;
    solid->height = 1.0f;
    // With height 1 and its centre at -0.5 the cylinder spans -1 to 0, which puts the top exactly
    // at the object's y.
    solid->center = {0.0f, -0.5f, 0.0f};
    auto* platform = root->AddComponent<game::Platform>();

    platform::SceneObject* zone = s.CreateObject("Zone", root);
    // The zone is centred 0.5 up and is 1 high, so it begins at the solid top and ends 1 above it.
    zone->localPosition = {0.0f, 0.5f, 0.0f};
    auto* box = zone->AddComponent<platform::BoxCollider>();
    box->isTrigger = true;
    // The setting is half a width: 2.0 gives a box 4 by 4.
    box->size = {2.0f * look.zoneHalfWidth, 1.0f, 2.0f * look.zoneHalfWidth};
    auto* tracker = zone->AddComponent<game::ScoreSystemTracker>();
    SetField(*tracker, "_boxCollider", zone);
    platform->ScoreSystemTracker = tracker;
    if (!look.animation) return root;

    platform::SceneObject* target = s.CreateObject("Target", root);
    auto* aim = target->AddComponent<platform::SpriteRenderer>();
    auto* fade = target->AddComponent<game::ScoreSystemAnimation>();
    fade->aim = aim;
    for (const char* label : {"Label100", "Label50"}) {
        auto* text = s.CreateObject(label, target)->AddComponent<platform::TextLabel>();
        fade->scoreTextBoxes.push_back(text);
    }
    platform::SceneObject* puff = s.CreateObject("Puff", root);
    auto* particles = puff->AddComponent<platform::ParticleSystem>();
    platform::SceneObject* holder = s.CreateObject("FlagHolder", root);
    holder->localScale = glm::vec3(0.01f);
    auto* flag = holder->AddComponent<game::FlagAnimation>();
    platform::SceneObject* cloth = s.CreateObject("Flag", holder);
    // The holder's scale of 0.01 applies to this offset too, so 100 puts the cloth 1 unit above
    // the platform's top. Changing one of the two numbers alone moves the flag.
    cloth->localPosition = {0.0f, 100.0f, 0.0f};
    cloth->AddComponent<platform::MeshRenderer>()->mesh = "flag";
    flag->flag = cloth;
    flag->particles = particles;
    auto* animation = root->AddComponent<game::PlatformAnimation>();
    SetField(*animation, "_flagAnimation", holder);
    animation->scoreSystemAnimator = fade;
    return root;
}

platform::Prefab PlatformPrefab(PlatformLook look) {
    return platform::Prefab(std::make_shared<CodePrefab>(
        "Platform", [look](platform::Scene& s, platform::SceneObject* parent) {
            return BuildPlatform(s, parent, "Platform", look);
        }));
}

platform::Prefab MarkerPrefab() {
    return platform::Prefab(std::make_shared<CodePrefab>(
        "Marker", [](platform::Scene& s, platform::SceneObject* parent) {
            platform::SceneObject* root = s.CreateObject("Marker", parent);
            root->AddComponent<platform::TextLabel>()->fontSize = 2.0f;
            return root;
        }));
}

void Course::Add(platform::Scene& s, const Tuning& tuning) {
    platform::SceneObject* course = s.CreateObject("Course");
    queue = course->AddComponent<game::PlatformQueue>();
    spawner = course->AddComponent<game::PlatformSpawner>();
    difficulty = course->AddComponent<game::Difficulty>();
    hub = course->AddComponent<game::EventQueueController>();
    bonus = course->AddComponent<game::MultiplierJumpBonus>();
    scores = course->AddComponent<game::ScoresCalculator>();
    spawner->xOffsetSpawn = tuning.xOffsetSpawn;
    spawner->zOffsetSpawn = tuning.zOffsetSpawn;
    SetField(*spawner, "_platform", PlatformPrefab(tuning.look));
    difficulty->platformScale = tuning.platformScale;
    bonus->textTemplate = MarkerPrefab();
    scores->awardForRiskyJump = tuning.awardForRiskyJump;
    scores->startPointsToIncreaseMultiplier = tuning.startPoints;
    scores->startDecreaseSpeed = tuning.startDecrease;

    platform::SceneObject* ui = s.CreateObject("Ui");
    presenter = ui->AddComponent<game::ScoresPresenter>();
    presenter->textBox = s.CreateObject("Landing", ui)->AddComponent<platform::Text>();
    presenter->allScoresTextBox = s.CreateObject("Total", ui)->AddComponent<platform::Text>();
    presenter->allScoresTextBox->text = "0";
    SetField(*scores, "_scoresPresenter", presenter);

    platform::SceneObject* start = BuildPlatform(s, nullptr, "StartPlatform", tuning.look);
    start->localPosition = {0.0f, 6.0f, 0.0f};
    first = start->GetComponent<game::Platform>();
    SetField(*queue, "_firstPlatfrom", first);

    platform::SceneObject* b = s.CreateObject("Ball");
    b->localPosition = tuning.ballAt;
    ballCollider = b->AddComponent<platform::SphereCollider>();
    ballCollider->radius = 0.3f;
    if (tuning.dynamicBall) {
        auto* body = b->AddComponent<platform::Rigidbody>();
        body->continuousCollision = true;
        body->freezeRotation = true;
    }
    ball = b->AddComponent<game::Ball>();
}

// The list keeps the queue's order and does not change when the queue later does. The pointers are
// raw and do not keep a platform alive.
std::vector<game::Platform*> Course::Snapshot() const {
    std::vector<game::Platform*> out;
    for (auto& p : *queue->Platforms()) out.push_back(p.get());
    return out;
}

}  // namespace coursefixture
