// The scene's look-ups by type against a plain walk of what was made, in a scene
// large enough, and with kinds enough, that its lists go by kind, through the
// changes that move or empty their slots.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Scene.h"
#include "platform/scene/TypeIndex.h"
#include "support/GameTestContext.h"

namespace type_index_test {
namespace {

using platform::Component;
using platform::Scene;
using platform::SceneObject;

/// The base every look-up below covers; `kind` says which Numbered it is.
class Counted : public Component {
public:
    SKYPUTT_COMPONENT(Counted)
    int kind = -1;
};
/// A base between: half the kinds, interleaved with the others.
class OddCounted : public Counted {
public:
    SKYPUTT_COMPONENT(OddCounted)
};
template <int N>
class Numbered : public std::conditional_t<N % 2 == 1, OddCounted, Counted> {
public:
    static constexpr const char* kTypeName = "Numbered";
    const char* TypeName() const override { return kTypeName; }
};

constexpr int kKinds = 60;
using Make = Counted* (*)(SceneObject&);
template <int... N>
constexpr std::array<Make, sizeof...(N)> MakersOf(std::integer_sequence<int, N...>) {
    return {[](SceneObject& o) -> Counted* { return o.AddComponent<Numbered<N>>(); }...};
}
constexpr auto kMakers = MakersOf(std::make_integer_sequence<int, kKinds>());

/// Keeps the look-up it makes while its object goes.
class Watcher : public Component {
public:
    SKYPUTT_COMPONENT(Watcher)
    std::vector<Counted*>* seen = nullptr;
    void OnDestroy() override { *seen = scene().FindObjectsOfType<Counted>(true); }
};

struct Crowd {
    support::GameTestContext ctx;
    std::vector<Counted*> made;  // in creation order, less those gone

    Scene& scene() { return ctx.scene(); }
    /// One object with a component of `kind`, under `parent` when given.
    Counted* Add(Scene& s, int kind, SceneObject* parent = nullptr) {
        SceneObject* o = s.CreateObject("C" + std::to_string(made.size()), parent);
        Counted* c = kMakers[static_cast<size_t>(kind)](*o);
        c->kind = kind;
        if (made.size() % 5 == 2) o->SetActive(false);
        made.push_back(c);
        return c;
    }
    void AddMany(int count, int firstKind, int kinds) {
        for (int i = 0; i < count; ++i) Add(scene(), firstKind + i % kinds);
    }
    void Forget(const SceneObject& gone) {
        std::erase_if(made, [&gone](Counted* c) {
            for (const SceneObject* o = &c->object(); o; o = o->parent())
                if (o == &gone) return true;
            return false;
        });
    }
    /// What a plain search in creation order gives.
    template <class T>
    std::vector<Counted*> Walked(bool includeInactive) const {
        std::vector<Counted*> out;
        for (Counted* c : made)
            if (dynamic_cast<T*>(c) && (includeInactive || c->object().activeInHierarchy()))
                out.push_back(c);
        return out;
    }
};

template <class T>
std::vector<Counted*> AsCounted(const std::vector<T*>& found) {
    return {found.begin(), found.end()};
}

template <class T>
void ExpectLookupsOf(Crowd& crowd, const std::string& when) {
    const Scene& scene = crowd.scene();
    for (bool includeInactive : {true, false}) {
        SCOPED_TRACE(when + (includeInactive ? ", inactive too" : ", active only"));
        const std::vector<Counted*> walked = crowd.Walked<T>(includeInactive);
        EXPECT_EQ(AsCounted(scene.FindObjectsOfType<T>(includeInactive)), walked);
        Counted* first = scene.FindObjectOfType<T>(includeInactive);
        EXPECT_EQ(first, walked.empty() ? nullptr : walked.front());
    }
}

void ExpectLookups(Crowd& crowd, const std::string& when) {
    ExpectLookupsOf<Counted>(crowd, when);
    ExpectLookupsOf<OddCounted>(crowd, when);
    ExpectLookupsOf<Numbered<7>>(crowd, when);
    ExpectLookupsOf<Numbered<44>>(crowd, when);  // none until the later kinds come
}

TEST(TypeIndex, LookupsFollowEveryChangeOfAManyKindedScene) {
    Crowd crowd;
    crowd.ctx.Build([&](Scene& s) {
        for (int i = 0; i < 900; ++i) crowd.Add(s, i % 30);
    });
    crowd.ctx.Frames(1);
    struct Step {
        const char* what;
        std::function<void()> apply;
    };
    const size_t pastThreshold = 2 * platform::TypeIndex::kLookByKind;
    const Step steps[] = {
        {"after the build", [] {}},
        {"with as many again of thirty kinds more added since",
         [&] { crowd.AddMany(static_cast<int>(pastThreshold), 30, 30); }},
        {"with a few added since", [&] { crowd.AddMany(7, 0, kKinds); }},
        {"with objects switched on and off",
         [&] {
             for (size_t i = 0; i < crowd.made.size(); i += 97) {
                 SceneObject& o = crowd.made[i]->object();
                 o.SetActive(!o.activeSelf());
             }
         }},
        {"with some destroyed at the end of a frame",
         [&] {
             std::vector<SceneObject*> going;
             for (size_t i : {0u, 1u, 2u, 7u, 300u, 901u})
                 going.push_back(&crowd.made[i]->object());
             for (SceneObject* o : going) {
                 crowd.Forget(*o);
                 crowd.scene().Destroy(o);
             }
             crowd.ctx.Frames(1);
         }},
        {"with one destroyed at once",
         [&] {
             SceneObject& gone = crowd.made[50]->object();
             crowd.Forget(gone);
             crowd.scene().DestroyImmediate(&gone);
         }},
        {"with many added after a compaction",
         [&] { crowd.AddMany(static_cast<int>(pastThreshold), 0, kKinds); }},
    };
    for (const Step& step : steps) {
        step.apply();
        ExpectLookups(crowd, step.what);
    }
}

TEST(TypeIndex, ALookupWhileASubtreeGoesGivesNoneOfThoseAlreadyGone) {
    // Children go before their parent, so the parent's OnDestroy comes when its
    // whole subtree is gone; the slots are empty but not yet closed up.
    Crowd crowd;
    SceneObject* parent = nullptr;
    Watcher* watcher = nullptr;
    crowd.ctx.Build([&](Scene& s) {
        for (int i = 0; i < 400; ++i) crowd.Add(s, i % 12);
        parent = s.CreateObject("Parent");
        watcher = parent->AddComponent<Watcher>();
        for (int i = 0; i < 400; ++i) crowd.Add(s, i % 12, parent);
        for (int i = 0; i < 400; ++i) crowd.Add(s, i % 12);
    });
    std::vector<Counted*> seen;
    watcher->seen = &seen;
    crowd.ctx.Frames(1);
    ExpectLookups(crowd, "before");
    crowd.Forget(*parent);
    const std::vector<Counted*> left = crowd.Walked<Counted>(true);
    crowd.scene().Destroy(parent);
    crowd.ctx.Frames(1);
    EXPECT_EQ(seen, left);
    ExpectLookups(crowd, "after");
}

}  // namespace
}  // namespace type_index_test
