#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/scene/Component.h"
#include "platform/scene/Scene.h"
#include "platform/sequence/SequenceRunner.h"
#include "support/GameTestContext.h"

namespace scene_test {
namespace {

using platform::Component;
using platform::Scene;
using platform::SceneObject;

/// Writes every hook it hears into a shared journal.
class Recorder : public Component {
public:
    SKYPUTT_COMPONENT(Recorder)
    std::vector<std::string>* journal = nullptr;
    std::string tag;
    std::function<void(Recorder&)> onStart;
    std::function<void(Recorder&)> onUpdate;
    std::function<void(Recorder&)> onEnable;

    void Note(const std::string& hook) {
        if (journal) journal->push_back(tag + "." + hook);
    }
    void Awake() override { Note("Awake"); }
    void OnEnable() override {
        Note("OnEnable");
        if (onEnable) onEnable(*this);
    }
    void OnDisable() override { Note("OnDisable"); }
    void Start() override {
        Note("Start");
        if (onStart) onStart(*this);
    }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override {
        Note("Update");
        if (onUpdate) onUpdate(*this);
    }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDestroy() override { Note("OnDestroy"); }
};

Recorder* AddRecorder(SceneObject* o, std::vector<std::string>& journal, const std::string& tag,
                      int order = 0) {
    auto* r = o->AddComponent<Recorder>();
    r->journal = &journal;
    r->tag = tag;
    r->startOrder = order;
    return r;
}

int CountOf(const std::vector<std::string>& journal, const std::string& entry) {
    return static_cast<int>(std::count(journal.begin(), journal.end(), entry));
}

size_t IndexOf(const std::vector<std::string>& journal, const std::string& entry) {
    return static_cast<size_t>(std::find(journal.begin(), journal.end(), entry) - journal.begin());
}

TEST(Scene, FrameOrderRunsStartsThenPhysicsThenUpdatesThenLateUpdates) {
    std::vector<std::string> journal;  // outlives the scene, which writes to it at teardown
    support::GameTestContext ctx;
    ctx.Build([&](Scene& s) { AddRecorder(s.CreateObject("A"), journal, "A"); });
    journal.clear();
    ctx.Frames(1);  // 1/60 s: no physics step yet (0.0167 < 0.02)
    EXPECT_EQ(journal, (std::vector<std::string>{"A.Start", "A.Update", "A.LateUpdate"}));
    journal.clear();
    ctx.Frames(1);  // the accumulator passes 0.02: one step, before the Updates
    EXPECT_EQ(journal, (std::vector<std::string>{"A.FixedUpdate", "A.Update", "A.LateUpdate"}));
}

TEST(Scene, PhysicsStepsFollowTheAccumulator) {
    std::vector<std::string> journal;  // outlives the scene, which writes to it at teardown
    support::GameTestContext ctx;
    ctx.Build([&](Scene& s) { AddRecorder(s.CreateObject("A"), journal, "A"); });
    ctx.Simulate(1.0);
    EXPECT_EQ(CountOf(journal, "A.FixedUpdate"), 50);
    EXPECT_EQ(ctx.engine().time().fixedStepCount, 50);
}

TEST(Scene, AwakeAndEnableRunAtBuildInHierarchyOrderStartsByRank) {
    std::vector<std::string> journal;  // outlives the scene, which writes to it at teardown
    support::GameTestContext ctx;
    ctx.Build([&](Scene& s) {
        auto* root = s.CreateObject("Root");
        AddRecorder(root, journal, "Last", 10);
        auto* child = s.CreateObject("Child", root);
        AddRecorder(child, journal, "First", -10);
        AddRecorder(s.CreateObject("Other"), journal, "Middle", 0);
    });
    EXPECT_EQ(journal,
              (std::vector<std::string>{"Last.Awake", "Last.OnEnable", "First.Awake",
                                        "First.OnEnable", "Middle.Awake", "Middle.OnEnable"}));
    journal.clear();
    ctx.Frames(1);
    EXPECT_LT(IndexOf(journal, "First.Start"), IndexOf(journal, "Middle.Start"));
    EXPECT_LT(IndexOf(journal, "Middle.Start"), IndexOf(journal, "Last.Start"));
    EXPECT_LT(IndexOf(journal, "Last.Start"), IndexOf(journal, "First.Update"));
}

TEST(Scene, InactiveObjectsWakeWhenFirstActivated) {
    std::vector<std::string> journal;  // outlives the scene, which writes to it at teardown
    support::GameTestContext ctx;
    SceneObject* sleeper = nullptr;
    ctx.Build([&](Scene& s) {
        sleeper = s.CreateObject("Sleeper");
        sleeper->SetActive(false);
        AddRecorder(sleeper, journal, "S");
    });
    ctx.Frames(2);
    EXPECT_TRUE(journal.empty());
    sleeper->SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"S.Awake", "S.OnEnable"}));
    ctx.Frames(1);
    EXPECT_EQ(CountOf(journal, "S.Start"), 1);
    sleeper->SetActive(false);
    sleeper->SetActive(true);
    ctx.Frames(1);
    EXPECT_EQ(CountOf(journal, "S.Awake"), 1);
    EXPECT_EQ(CountOf(journal, "S.Start"), 1);
    EXPECT_EQ(CountOf(journal, "S.OnEnable"), 2);
    EXPECT_EQ(CountOf(journal, "S.OnDisable"), 1);
}

TEST(Scene, DeactivatingAParentDisablesTheSubtreeOnly) {
    std::vector<std::string> journal;  // outlives the scene, which writes to it at teardown
    support::GameTestContext ctx;
    SceneObject* parent = nullptr;
    SceneObject* hidden = nullptr;
    ctx.Build([&](Scene& s) {
        parent = s.CreateObject("P");
        AddRecorder(s.CreateObject("Child", parent), journal, "C");
        hidden = s.CreateObject("Hidden", parent);
        hidden->SetActive(false);
        AddRecorder(hidden, journal, "H");
    });
    ctx.Frames(1);
    journal.clear();
    parent->SetActive(false);
    EXPECT_EQ(journal, (std::vector<std::string>{"C.OnDisable"}));
    ctx.Frames(1);
    EXPECT_EQ(CountOf(journal, "C.Update"), 0);
    parent->SetActive(true);
    EXPECT_FALSE(hidden->activeInHierarchy());
    EXPECT_EQ(CountOf(journal, "H.Awake"), 0);
}

TEST(Scene, DestroyIsDeferredToTheEndOfTheFrameAndRefsReadNullAfter) {
    std::vector<std::string> journal;  // outlives the scene, which writes to it at teardown
    support::GameTestContext ctx;
    Recorder* victim = nullptr;
    ctx.Build([&](Scene& s) {
        victim = AddRecorder(s.CreateObject("Victim"), journal, "V");
        auto* killer = AddRecorder(s.CreateObject("Killer"), journal, "K");
        killer->onUpdate = [&](Recorder& self) { self.scene().Destroy(&victim->object()); };
    });
    platform::Ref<Recorder> ref(victim);
    platform::Ref<SceneObject> objectRef(&victim->object());
    ctx.Frames(1);
    // Destroyed in this frame's Update: its LateUpdate still runs, then it goes.
    EXPECT_EQ(CountOf(journal, "V.LateUpdate"), 1);
    EXPECT_EQ(CountOf(journal, "V.OnDestroy"), 1);
    EXPECT_EQ(ref.get(), nullptr);
    EXPECT_EQ(objectRef.get(), nullptr);
    EXPECT_THROW((void)ref->tag, platform::MissingReference);
    EXPECT_EQ(ctx.scene().Find("/Victim"), nullptr);
}

TEST(Scene, DestroyWithDelayWaitsForGameTime) {
    support::GameTestContext ctx;
    SceneObject* flag = nullptr;
    ctx.Build([&](Scene& s) { flag = s.CreateObject("Flag"); });
    platform::Ref<SceneObject> ref(flag);
    ctx.scene().Destroy(flag, 0.3f);
    ctx.Simulate(0.25);
    EXPECT_NE(ref.get(), nullptr);
    ctx.Simulate(0.1);
    EXPECT_EQ(ref.get(), nullptr);
}

TEST(Scene, ObjectsCreatedDuringUpdateStartNextFrame) {
    std::vector<std::string> journal;  // outlives the scene, which writes to it at teardown
    support::GameTestContext ctx;
    ctx.Build([&](Scene& s) {
        auto* spawner = AddRecorder(s.CreateObject("Spawner"), journal, "Sp");
        spawner->onUpdate = [&](Recorder& self) {
            Scene& scene = self.scene();
            if (scene.Find("/New")) return;
            scene.BeginBuild();  // as Instantiate does: fields first, then Awake
            auto* made = scene.CreateObject("New");
            AddRecorder(made, journal, "N");
            scene.EndBuild({made});
        };
    });
    ctx.Frames(1);
    EXPECT_EQ(CountOf(journal, "N.Awake"), 1);
    EXPECT_EQ(CountOf(journal, "N.Update"), 0);
    ctx.Frames(1);
    EXPECT_EQ(CountOf(journal, "N.Start"), 1);
    EXPECT_EQ(CountOf(journal, "N.Update"), 1);
}

TEST(Scene, AFailingCallbackIsLoggedWithItsComponentAndTheFrameGoesOn) {
    std::vector<std::string> journal;  // outlives the scene, which writes to it at teardown
    support::GameTestContext ctx;
    ctx.ExpectErrorLog("Recorder on /Bad (Update): index out of range");
    ctx.Build([&](Scene& s) {
        auto* bad = AddRecorder(s.CreateObject("Bad"), journal, "B");
        bad->onUpdate = [](Recorder&) { throw std::runtime_error("index out of range"); };
        AddRecorder(s.CreateObject("Good"), journal, "G");
    });
    ctx.Frames(3);
    EXPECT_EQ(CountOf(journal, "G.Update"), 3);
    EXPECT_EQ(CountOf(journal, "B.LateUpdate"), 3);
    auto errors = ctx.Errors();
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_NE(errors[0].find("Recorder on /Bad (Update): index out of range"), std::string::npos);
}

TEST(Scene, AThrowThatIsNoStdExceptionIsLoggedTooAndTheFrameGoesOn) {
    std::vector<std::string> journal;
    support::GameTestContext ctx;
    ctx.ExpectErrorLog("Recorder on /Bad (Start): unknown failure");
    ctx.ExpectErrorLog("Recorder on /Bad (Update): unknown failure");
    ctx.Build([&](Scene& s) {
        auto* bad = AddRecorder(s.CreateObject("Bad"), journal, "B");
        bad->onStart = [](Recorder&) { throw "no config"; };
        bad->onUpdate = [](Recorder&) { throw 3; };
        AddRecorder(s.CreateObject("Good"), journal, "G");
    });
    ctx.Frames(2);
    EXPECT_EQ(CountOf(journal, "G.Update"), 2);
    EXPECT_EQ(CountOf(journal, "B.LateUpdate"), 2);
    auto errors = ctx.Errors();
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_NE(errors[0].find("Recorder on /Bad (Start): unknown failure"), std::string::npos);
    EXPECT_NE(errors[1].find("Recorder on /Bad (Update): unknown failure"), std::string::npos);
}

TEST(Scene, ReloadDestroysTheOldSceneWholeAndBuildsAgain) {
    std::vector<std::string> journal;  // outlives the scene, which writes to it at teardown
    support::GameTestContext ctx;
    int builds = 0;
    ctx.Build([&](Scene& s) {
        ++builds;
        AddRecorder(s.CreateObject("A"), journal, "A" + std::to_string(builds));
    });
    ctx.Frames(1);
    platform::Ref<Recorder> first(ctx.Find<Recorder>());
    ctx.engine().LoadScene();
    EXPECT_TRUE(first);  // the old scene runs until the end of the frame
    ctx.Frames(1);
    EXPECT_FALSE(first);
    EXPECT_EQ(builds, 2);
    EXPECT_EQ(CountOf(journal, "A1.OnDestroy"), 1);
    EXPECT_EQ(CountOf(journal, "A1.Update"), 2);
    EXPECT_EQ(CountOf(journal, "A2.Awake"), 1);
}

/// Kinds for the lookups: a base with two kinds below it, and one apart.
class Marker : public Component {
public:
    SKYPUTT_COMPONENT(Marker)
    int number = 0;
};
class RedMarker : public Marker {
public:
    SKYPUTT_COMPONENT(RedMarker)
};
class BlueMarker : public Marker {
public:
    SKYPUTT_COMPONENT(BlueMarker)
};
class Other : public Component {
public:
    SKYPUTT_COMPONENT(Other)
};

/// The markers of the scene a lookup must give: walked in creation order.
std::vector<int> NumbersOf(const std::vector<Marker*>& markers) {
    std::vector<int> numbers;
    for (const Marker* m : markers) numbers.push_back(m->number);
    return numbers;
}

TEST(Scene, LookupsByTypeKeepCreationOrderAcrossKindsInALargeScene) {
    // Enough components that a scene's first lookups go by kind, mixed so that
    // the kinds a base type covers interleave; some inactive, some gone, some
    // added after the first lookups.
    support::GameTestContext ctx;
    std::vector<std::pair<Marker*, bool>> made;  // and whether it is active
    int number = 0;
    auto add = [&](Scene& s, int i) {
        SceneObject* o = s.CreateObject("O" + std::to_string(i));
        Marker* m = nullptr;
        switch (i % 4) {
            case 0:
                m = o->AddComponent<RedMarker>();
                break;
            case 1:
                m = o->AddComponent<BlueMarker>();
                break;
            case 2:
                m = o->AddComponent<Marker>();
                break;
            default:
                o->AddComponent<Other>();
                break;
        }
        if (i % 7 == 3) o->SetActive(false);
        if (m) {
            m->number = number++;
            made.emplace_back(m, i % 7 != 3);
        }
    };
    ctx.Build([&](Scene& s) {
        for (int i = 0; i < 1200; ++i) add(s, i);
    });
    ctx.Frames(1);
    Scene& scene = ctx.scene();
    auto expect = [&](const char* when) {
        std::vector<int> all, active, red;
        for (auto [m, on] : made) {
            all.push_back(m->number);
            if (on) active.push_back(m->number);
            if (on && dynamic_cast<RedMarker*>(m)) red.push_back(m->number);
        }
        EXPECT_EQ(NumbersOf(scene.FindObjectsOfType<Marker>(true)), all) << when;
        EXPECT_EQ(NumbersOf(scene.FindObjectsOfType<Marker>()), active) << when;
        std::vector<Marker*> reds;
        for (RedMarker* r : scene.FindObjectsOfType<RedMarker>()) reds.push_back(r);
        EXPECT_EQ(NumbersOf(reds), red) << when;
        ASSERT_NE(scene.FindObjectOfType<BlueMarker>(), nullptr) << when;
        EXPECT_EQ(scene.FindObjectOfType<Marker>()->number, active.front()) << when;
    };
    expect("after the build");
    for (int i = 1200; i < 1600; ++i) add(scene, i);
    expect("with many components added since");
    for (int i = 1600; i < 1610; ++i) add(scene, i);
    expect("with a few added since");
    for (int gone : {0, 1, 2, 5, 600}) {
        scene.Destroy(&made[static_cast<size_t>(gone)].first->object());
        made[static_cast<size_t>(gone)].first = nullptr;
    }
    ctx.Frames(1);
    std::erase_if(made, [](const auto& m) { return m.first == nullptr; });
    expect("with some gone");
}

TEST(SceneObject, WorldTransformFollowsTheHierarchyAndReparentingKeepsIt) {
    support::GameTestContext ctx;
    SceneObject *parent = nullptr, *child = nullptr;
    ctx.Build([&](Scene& s) {
        parent = s.CreateObject("P");
        parent->localPosition = {10, 0, 0};
        parent->localScale = glm::vec3(2.0f);
        child = s.CreateObject("C", parent);
        child->localPosition = {1, 2, 3};
    });
    EXPECT_NEAR(glm::distance(child->position(), glm::vec3(12, 4, 6)), 0.0f, 1e-5f);
    child->SetParent(nullptr);
    EXPECT_NEAR(glm::distance(child->localPosition, glm::vec3(12, 4, 6)), 0.0f, 1e-5f);
    EXPECT_NEAR(child->localScale.x, 2.0f, 1e-5f);
    child->SetParent(parent);
    EXPECT_NEAR(glm::distance(child->localPosition, glm::vec3(1, 2, 3)), 0.0f, 1e-5f);
    EXPECT_EQ(ctx.scene().Find("/P/C"), child);
    EXPECT_EQ(child->Path(), "/P/C");
}

/// What activeInHierarchy must say: the object and every parent active.
bool WalkedActive(const SceneObject* object) {
    for (; object; object = object->parent())
        if (!object->activeSelf()) return false;
    return true;
}

TEST(Scene, ActiveInHierarchyFollowsEveryChangeOfTheTree) {
    support::GameTestContext ctx;
    std::vector<SceneObject*> all;
    SceneObject *a = nullptr, *b = nullptr, *c = nullptr, *d = nullptr;
    ctx.Build([&](Scene& s) {
        a = s.CreateObject("A");
        b = s.CreateObject("B", a);
        c = s.CreateObject("C", b);
        d = s.CreateObject("D");
    });
    all = {a, b, c, d};
    struct Step {
        const char* what;
        std::function<void()> apply;
    };
    const Step steps[] = {
        {"A off", [&] { a->SetActive(false); }},
        {"C off under an inactive A", [&] { c->SetActive(false); }},
        {"A on, C still off", [&] { a->SetActive(true); }},
        {"C on", [&] { c->SetActive(true); }},
        {"D off", [&] { d->SetActive(false); }},
        {"B moves under the inactive D", [&] { b->SetParent(d, false); }},
        {"a new child of C, under D", [&] { all.push_back(ctx.scene().CreateObject("E", c)); }},
        {"D on", [&] { d->SetActive(true); }},
        {"B off", [&] { b->SetActive(false); }},
        {"C moves to the root", [&] { c->SetParent(nullptr, true); }},
        {"B back under A, on",
         [&] {
             b->SetParent(a, false);
             b->SetActive(true);
         }},
    };
    for (const Step& step : steps) {
        step.apply();
        for (const SceneObject* o : all)
            EXPECT_EQ(o->activeInHierarchy(), WalkedActive(o)) << step.what << ": " << o->Path();
    }
}

TEST(Scene, AComponentEnabledWithItsParentSeesItsSiblingsActiveAlready) {
    std::vector<std::string> journal;
    support::GameTestContext ctx;
    SceneObject* parent = nullptr;
    SceneObject* second = nullptr;
    bool sawSecondActive = false;
    ctx.Build([&](Scene& s) {
        parent = s.CreateObject("P");
        Recorder* first = AddRecorder(s.CreateObject("First", parent), journal, "F");
        second = s.CreateObject("Second", parent);
        parent->SetActive(false);
        first->onEnable = [&](Recorder&) { sawSecondActive = second->activeInHierarchy(); };
    });
    ctx.Frames(1);
    parent->SetActive(true);  // First's OnEnable runs here, before Second is reached
    EXPECT_TRUE(sawSecondActive);
}

/// Does something in LateUpdate only; Update and FixedUpdate are left as they are.
class LateOnly : public Component {
public:
    SKYPUTT_COMPONENT(LateOnly)
    std::vector<std::string>* journal = nullptr;
    std::string tag;
    void LateUpdate() override { journal->push_back(tag + ".LateUpdate"); }
};

/// A type whose Update is its parent's: the scene must not drop it as idle.
class InheritedUpdate : public Recorder {
public:
    SKYPUTT_COMPONENT(InheritedUpdate)
};

TEST(Scene, EveryHookRunsInCreationOrderAfterIdleHooksAreSkipped) {
    std::vector<std::string> journal;  // outlives the scene, which writes to it at teardown
    support::GameTestContext ctx;
    Recorder* paused = nullptr;
    ctx.Build([&](Scene& s) {
        AddRecorder(s.CreateObject("A"), journal, "A");
        auto* late = s.CreateObject("L")->AddComponent<LateOnly>();
        late->journal = &journal;
        late->tag = "L";
        auto* inherited = s.CreateObject("I")->AddComponent<InheritedUpdate>();
        inherited->journal = &journal;
        inherited->tag = "I";
        paused = AddRecorder(s.CreateObject("P"), journal, "P");
    });
    ctx.Frames(3);  // the idle hooks have shown themselves by now
    journal.clear();
    paused->SetEnabled(false);
    ctx.Frames(1);
    paused->SetEnabled(true);
    journal.clear();
    ctx.Frames(6);  // several physics steps among them
    std::vector<std::string> fixed, frame;
    for (const std::string& entry : journal)
        (entry.find("Fixed") != std::string::npos ? fixed : frame).push_back(entry);
    const std::vector<std::string> once{"A.Update",     "I.Update",     "P.Update",
                                        "A.LateUpdate", "L.LateUpdate", "I.LateUpdate",
                                        "P.LateUpdate"};
    ASSERT_EQ(frame.size(), 6 * once.size());
    for (size_t i = 0; i < frame.size(); ++i) EXPECT_EQ(frame[i], once[i % once.size()]) << i;
    const std::vector<std::string> step{"A.FixedUpdate", "I.FixedUpdate", "P.FixedUpdate"};
    ASSERT_FALSE(fixed.empty());
    ASSERT_EQ(fixed.size() % step.size(), 0u);
    for (size_t i = 0; i < fixed.size(); ++i) EXPECT_EQ(fixed[i], step[i % step.size()]) << i;
}

TEST(Scene, AStartThatRemovesALaterComponentOfItsBatchKeepsThatOneFromStarting) {
    std::vector<std::string> journal;  // outlives the scene, which writes to it at teardown
    support::GameTestContext ctx;
    SceneObject* doomed = nullptr;
    ctx.Build([&](Scene& s) {
        Recorder* first = AddRecorder(s.CreateObject("First"), journal, "F", -1);
        doomed = s.CreateObject("Doomed");
        AddRecorder(doomed, journal, "D", 1);
        first->onStart = [&](Recorder& self) { self.scene().DestroyImmediate(doomed); };
    });
    journal.clear();
    ctx.Frames(2);
    EXPECT_EQ(CountOf(journal, "F.Start"), 1);
    EXPECT_EQ(CountOf(journal, "D.Start"), 0);
    EXPECT_EQ(CountOf(journal, "D.Update"), 0);
    EXPECT_EQ(CountOf(journal, "F.Update"), 2);
}

}  // namespace
}  // namespace scene_test
