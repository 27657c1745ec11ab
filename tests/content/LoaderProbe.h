/*
 * Gives loader tests a component whose state shows what a scene file set, what a button called and
 * in which order objects woke. Registry() adds it to the game's types and hands the same registry
 * to each caller; the loader fills the members through the names in Describe, and tests read them
 * directly. The journal of awakes is static and outlives scenes, so a test clears it before the
 * build it wants to watch.
 */
#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <string>
#include <vector>

#include "content/ComponentRegistry.h"
#include "platform/core/Ref.h"
#include "platform/scene/Component.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/TypeInfo.h"

namespace probe {

/// A record edited with the scene.
struct Stats {
    int hits = 0;
    float weight = 0.0f;
    glm::vec3 offset{0.0f};
    static void Describe(platform::TypeBuilder<Stats>& t) {
        t.Field("hits", &Stats::hits)
            .Field("weight", &Stats::weight)
            .Field("offset", &Stats::offset);
    }
};

/// A component with a field of every kind a scene file can set, an operation a
/// button can call, and a journal of its Awakes.
class LoaderProbe : public platform::Component {
public:
    SKYPUTT_COMPONENT(LoaderProbe)
    enum class Kind { Small = 0, Medium = 1, Large = 2 };

    int count = 0;
    float speed = 0.0f;
    bool flag = false;
    std::string label;
    Kind kind = Kind::Small;
    glm::vec2 size{0.0f};
    glm::vec3 offset{0.0f};
    glm::vec4 color{0.0f};
    // glm takes w first here, so this is the identity: no turn.
    glm::quat turn{1.0f, 0.0f, 0.0f, 0.0f};
    Stats stats;
    std::vector<int> numbers;
    std::vector<Stats> records;
    platform::Ref<platform::SceneObject> target;
    platform::Ref<LoaderProbe> peer;
    std::vector<platform::Ref<platform::SceneObject>> targets;
    platform::Prefab prefab;
    // Left out of Describe's fields, so a scene file cannot set it and a count here comes from
    // calls to Poke.
    int pokes = 0;

    /// Every Awake of every probe, by object name, in order.
    static std::vector<std::string>& Awakes() {
        // Returned by reference so that tests can clear it as well as read it.
        static std::vector<std::string> awakes;
        return awakes;
    }
    void Awake() override { Awakes().push_back(object().name()); }
    void Poke() { ++pokes; }

    // The strings are the names used in scene files and need not match the members: `peer` is set
    // as "_peer".
    static void Describe(platform::TypeBuilder<LoaderProbe>& t) {
        t.Field("count", &LoaderProbe::count)
            .Field("speed", &LoaderProbe::speed)
            .Field("flag", &LoaderProbe::flag)
            .Field("label", &LoaderProbe::label)
            .Field("kind", &LoaderProbe::kind)
            .Field("size", &LoaderProbe::size)
            .Field("offset", &LoaderProbe::offset)
            .Field("color", &LoaderProbe::color)
            .Field("turn", &LoaderProbe::turn)
            .Field("stats", &LoaderProbe::stats)
            .Field("numbers", &LoaderProbe::numbers)
            .Field("records", &LoaderProbe::records)
            .Field("target", &LoaderProbe::target)
            .Field("_peer", &LoaderProbe::peer)
            .Field("targets", &LoaderProbe::targets)
            .Field("prefab", &LoaderProbe::prefab)
            .Custom("positiveCount",
                    [](LoaderProbe& p, const platform::FieldSource& s) {
                        int n = s.AsInt();
                        // Throws before `count` is written, so a refused value leaves the old one
                        // in place. A valid one lands in the same member as the plain "count"
                        // field.
                        if (n <= 0) throw std::out_of_range("must be above 0");
                        p.count = n;
                    })
            .Operation("Poke", &LoaderProbe::Poke);
    }
};

/// The game's registry plus the probe.
inline std::shared_ptr<const content::ComponentRegistry> Registry() {
    // Built on the first call and kept until the program ends, so pointers found in it stay valid
    // across tests.
    static const auto registry = [] {
        auto r =
            std::make_shared<content::ComponentRegistry>(content::ComponentRegistry::GameTypes());
        r->Add(platform::DescribeType<LoaderProbe>());
        return std::shared_ptr<const content::ComponentRegistry>(r);
    }();
    return registry;
}

}  // namespace probe
