#pragma once
#include <cstdlib>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "game/course/Difficulty.h"
#include "game/course/EventQueueController.h"
#include "game/course/MultiplayerJumpBonus.h"
#include "game/course/Platform.h"
#include "game/course/PlatformQueue.h"
#include "game/course/PlatformSpawner.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/RenderComponents.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/Scene.h"
#include "platform/scene/TypeInfo.h"
#include "platform/ui/UiComponents.h"
#include "game/scenery/FlagAnimation.h"
#include "game/scenery/PlatformAnimation.h"
#include "game/score_display/ScoreSystemAnimation.h"
#include "game/score_display/ScoresPresenter.h"
#include "game/scoring/ScoreSystemTracker.h"
#include "game/scoring/ScoresCalculator.h"
#include "game/shot/Ball.h"

namespace coursefixture {

/// One value of a scene field, handed to a component's setter the way the
/// scene loader does, so private scene fields are set through the real path.
class Value : public platform::FieldSource {
public:
    Value() = default;
    Value(int v) : _kind(Kind::Int), _int(v) {}
    Value(float v) : _kind(Kind::Float), _float(v) {}
    Value(double v) : _kind(Kind::Float), _float(static_cast<float>(v)) {}
    Value(const char* v) : _kind(Kind::Text), _text(v) {}
    Value(platform::SceneObject* v) : _kind(v ? Kind::Object : Kind::Null), _object(v) {}
    template <class C>
    requires std::is_base_of_v<platform::Component, C> Value(C* c)
        : Value(c ? &c->object() : static_cast<platform::SceneObject*>(nullptr)) {}
    Value(platform::Prefab v) : _kind(Kind::Prefab), _prefab(std::move(v)) {}
    Value(std::vector<Value> v) : _kind(Kind::Array), _items(std::move(v)) {}
    Value(const glm::vec3& v) : Value(std::vector<Value>{v.x, v.y, v.z}) {}

    bool IsNull() const override { return _kind == Kind::Null; }
    bool IsArray() const override { return _kind == Kind::Array; }
    bool IsObject() const override { return false; }
    int AsInt() const override { return _kind == Kind::Int ? _int : Throw("an integer"); }
    float AsFloat() const override {
        if (_kind == Kind::Int) return static_cast<float>(_int);
        return _kind == Kind::Float ? _float : static_cast<float>(Throw("a number"));
    }
    bool AsBool() const override { return Throw("a flag") != 0; }
    std::string AsString() const override {
        if (_kind != Kind::Text) Throw("a text");
        return _text;
    }
    size_t Size() const override { return _items.size(); }
    std::unique_ptr<FieldSource> At(size_t i) const override {
        return std::make_unique<Value>(_items.at(i));
    }
    std::vector<std::string> Keys() const override { return {}; }
    std::unique_ptr<FieldSource> Member(const std::string&) const override {
        Throw("an object");
        return nullptr;
    }
    platform::SceneObject* AsObject() const override {
        if (_kind != Kind::Null && _kind != Kind::Object) Throw("a reference");
        return _object;
    }
    platform::Prefab AsPrefab() const override {
        if (_kind != Kind::Prefab) Throw("a prefab");
        return _prefab;
    }
    [[noreturn]] void Fail(const std::string& expected) const override {
        Throw(expected);
        std::abort();
    }

private:
    enum class Kind { Null, Int, Float, Text, Object, Prefab, Array };
    static int Throw(const std::string& expected) {
        throw std::invalid_argument("test field: expected " + expected);
    }

    Kind _kind = Kind::Null;
    int _int = 0;
    float _float = 0.0f;
    std::string _text;
    platform::SceneObject* _object = nullptr;
    platform::Prefab _prefab;
    std::vector<Value> _items;
};

/// "P" and 3 make "P3" (appended: GCC 12 misreads `"P" + std::to_string(i)`).
inline std::string Named(const char* stem, int number) {
    std::string name = stem;
    name += std::to_string(number);
    return name;
}

/// Sets a scene field of `component` by its scene name.
template <class T>
void SetField(T& component, const std::string& name, const Value& value) {
    static const platform::TypeInfo info = platform::DescribeType<T>();
    auto it = info.fields.find(name);
    if (it == info.fields.end())
        throw std::invalid_argument(std::string(T::kTypeName) + " has no field " + name);
    it->second(component, value);
}

/// A template written in code.
class CodePrefab : public platform::PrefabSource {
public:
    using Builder = std::function<platform::SceneObject*(platform::Scene&, platform::SceneObject*)>;
    CodePrefab(std::string name, Builder build)
        : _name(std::move(name)), _build(std::move(build)) {}
    platform::SceneObject* Build(platform::Scene& scene,
                                 platform::SceneObject* parent) const override {
        return _build(scene, parent);
    }
    const std::string& name() const override { return _name; }

private:
    std::string _name;
    Builder _build;
};

/// What a test platform carries beyond the Platform, its solid top and its zone.
struct PlatformLook {
    bool animation = true;  ///< PlatformAnimation, flag holder and target fade
    float radius = 2.0f;    ///< of the solid cylinder, whose top is at the object's y
    float zoneHalfWidth = 2.0f;
};

/// A platform as the real template has it: a solid cylinder topped at y, the
/// score zone (a box trigger 1 high over the top), and with `look.animation`
/// the landing animation, the flag holder with its "Flag" and the target
/// picture with two labels.
inline platform::SceneObject* BuildPlatform(platform::Scene& s, platform::SceneObject* parent,
                                            const std::string& name,
                                            const PlatformLook& look = {}) {
    platform::SceneObject* root = s.CreateObject(name, parent);
    auto* solid = root->AddComponent<platform::CylinderCollider>();
    solid->radius = look.radius;
    solid->height = 1.0f;
    solid->center = {0.0f, -0.5f, 0.0f};
    auto* platform = root->AddComponent<game::Platform>();

    platform::SceneObject* zone = s.CreateObject("Zone", root);
    zone->localPosition = {0.0f, 0.5f, 0.0f};
    auto* box = zone->AddComponent<platform::BoxCollider>();
    box->isTrigger = true;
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
    cloth->localPosition = {0.0f, 100.0f, 0.0f};
    cloth->AddComponent<platform::MeshRenderer>()->mesh = "flag";
    flag->flag = cloth;
    flag->particles = particles;
    auto* animation = root->AddComponent<game::PlatformAnimation>();
    SetField(*animation, "_flagAnimation", holder);
    animation->scoreSystemAnimator = fade;
    return root;
}

/// The platform template of the tests.
inline platform::Prefab PlatformPrefab(PlatformLook look = {}) {
    return platform::Prefab(std::make_shared<CodePrefab>(
        "Platform", [look](platform::Scene& s, platform::SceneObject* parent) {
            return BuildPlatform(s, parent, "Platform", look);
        }));
}

/// The marker template: a world text label.
inline platform::Prefab MarkerPrefab() {
    return platform::Prefab(std::make_shared<CodePrefab>(
        "Marker", [](platform::Scene& s, platform::SceneObject* parent) {
            platform::SceneObject* root = s.CreateObject("Marker", parent);
            root->AddComponent<platform::TextLabel>()->fontSize = 2.0f;
            return root;
        }));
}

/// The course objects of a scene: queue, spawner, difficulty, hub, markers,
/// the score hub with its labels, the start platform and the ball.
struct Course {
    game::PlatformQueue* queue = nullptr;
    game::PlatformSpawner* spawner = nullptr;
    game::Difficulty* difficulty = nullptr;
    game::EventQueueController* hub = nullptr;
    game::MultiplayerJumpBonus* bonus = nullptr;
    game::ScoresCalculator* scores = nullptr;
    game::ScoresPresenter* presenter = nullptr;
    game::Platform* first = nullptr;
    game::Ball* ball = nullptr;
    platform::SphereCollider* ballCollider = nullptr;

    /// Tuning of the course; the defaults keep platforms straight ahead.
    struct Tuning {
        float xOffsetSpawn = 0.0f;
        float zOffsetSpawn = 12.0f;
        glm::vec3 platformScale{1.0f};
        int awardForRiskyJump = 2;
        int startPoints = 100;
        float startDecrease = 0.5f;
        PlatformLook look{};
        /// A ball with a rigid body (real flights); without, a still collider far away.
        bool dynamicBall = false;
        glm::vec3 ballAt{1000.0f, 0.0f, 0.0f};
    };

    void Add(platform::Scene& s, const Tuning& tuning) {
        platform::SceneObject* course = s.CreateObject("Course");
        queue = course->AddComponent<game::PlatformQueue>();
        spawner = course->AddComponent<game::PlatformSpawner>();
        difficulty = course->AddComponent<game::Difficulty>();
        hub = course->AddComponent<game::EventQueueController>();
        bonus = course->AddComponent<game::MultiplayerJumpBonus>();
        scores = course->AddComponent<game::ScoresCalculator>();
        spawner->xOffsetSpawn = tuning.xOffsetSpawn;
        spawner->zOffsetSpawn = tuning.zOffsetSpawn;
        SetField(*spawner, "_platform", PlatformPrefab(tuning.look));
        difficulty->platformScale = tuning.platformScale;
        bonus->textTemplate = MarkerPrefab();
        scores->awardForRiskyJump = tuning.awardForRiskyJump;
        scores->startPointsToIncreaseMultiplayer = tuning.startPoints;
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

    /// The ball touches the platform, as a contact report would deliver it.
    void Land(game::Platform* platform) const { platform->OnCollisionEnter(*ballCollider); }
    /// The platform's zone reports `points`, as a trigger entry would.
    static void Zone(game::Platform* platform, int points) {
        platform->ScoreSystemTracker->scoresEvent.Raise(points);
    }
    /// A copy of the queue as it stands.
    std::vector<game::Platform*> Snapshot() const {
        std::vector<game::Platform*> out;
        for (auto& p : *queue->Platforms()) out.push_back(p.get());
        return out;
    }
};

}  // namespace coursefixture
