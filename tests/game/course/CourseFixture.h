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
#include "game/course/MultiplierJumpBonus.h"
#include "game/course/Platform.h"
#include "game/course/PlatformQueue.h"
#include "game/course/PlatformSpawner.h"
#include "game/scenery/FlagAnimation.h"
#include "game/scenery/PlatformAnimation.h"
#include "game/score_display/ScoreSystemAnimation.h"
#include "game/score_display/ScoresPresenter.h"
#include "game/scoring/ScoreSystemTracker.h"
#include "game/scoring/ScoresCalculator.h"
#include "game/shot/Ball.h"
#include "platform/render/RenderComponents.h"
#include "platform/scene/Collider.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/Rigidbody.h"
#include "platform/scene/Scene.h"
#include "platform/scene/TypeInfo.h"
#include "platform/ui/UiComponents.h"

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
    // clang-format 14 breaks requires-clauses apart.
    // clang-format off
    template <class C>
    requires std::is_base_of_v<platform::Component, C> Value(C* c)
        : Value(c ? &c->object() : static_cast<platform::SceneObject*>(nullptr)) {}
    // clang-format on
    Value(platform::Prefab v) : _kind(Kind::Prefab), _prefab(std::move(v)) {}
    Value(std::vector<Value> v) : _kind(Kind::Array), _items(std::move(v)) {}
    Value(const glm::vec3& v) : Value(std::vector<Value>{v.x, v.y, v.z}) {}

    bool IsNull() const override;
    bool IsArray() const override;
    bool IsObject() const override;
    int AsInt() const override;
    float AsFloat() const override;
    bool AsBool() const override;
    std::string AsString() const override;
    size_t Size() const override;
    std::unique_ptr<FieldSource> At(size_t i) const override;
    std::vector<std::string> Keys() const override;
    std::unique_ptr<FieldSource> Member(const std::string&) const override;
    platform::SceneObject* AsObject() const override;
    platform::Prefab AsPrefab() const override;
    [[noreturn]] void Fail(const std::string& expected) const override;

private:
    enum class Kind { Null, Int, Float, Text, Object, Prefab, Array };
    static int Throw(const std::string& expected);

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
platform::SceneObject* BuildPlatform(platform::Scene& s, platform::SceneObject* parent,
                                     const std::string& name, const PlatformLook& look = {});

/// The platform template of the tests.
platform::Prefab PlatformPrefab(PlatformLook look = {});

/// The marker template: a world text label.
platform::Prefab MarkerPrefab();

/// The course objects of a scene: queue, spawner, difficulty, hub, markers,
/// the score hub with its labels, the start platform and the ball.
struct Course {
    game::PlatformQueue* queue = nullptr;
    game::PlatformSpawner* spawner = nullptr;
    game::Difficulty* difficulty = nullptr;
    game::EventQueueController* hub = nullptr;
    game::MultiplierJumpBonus* bonus = nullptr;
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

    void Add(platform::Scene& s, const Tuning& tuning);

    /// The ball touches the platform, as a contact report would deliver it.
    void Land(game::Platform* platform) const { platform->OnCollisionEnter(*ballCollider); }
    /// The platform's zone reports `points`, as a trigger entry would.
    static void Zone(game::Platform* platform, int points) {
        platform->ScoreSystemTracker->scoresEvent.Raise(points);
    }
    /// A copy of the queue as it stands.
    std::vector<game::Platform*> Snapshot() const;
};

}  // namespace coursefixture
