// Every build replays a plan read from the description; the first successful
// build of the scene (and of each prefab) keeps its plan, and a scene reload and
// every later copy replay that one. These check that a kept plan makes what a
// fresh reading makes, that its values are still read against the live scene,
// and that a build that failed keeps nothing to replay.
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>
#include <sstream>
#include <string>

#include "content/LoadError.h"
#include "content/LoaderProbe.h"
#include "content/ProbeScene.h"
#include "content/SceneLoader.h"
#include "platform/scene/PhysicsWorld.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "support/GameTestContext.h"

namespace build_plan_test {
namespace {

using probe::Loaded;
using probe::LoaderProbe;

// Objects of every kind a plan keeps: transforms, an inactive child, two
// components on one object, a button's operations, references before and after
// their holder, records, and prefab copies with their own transform, name,
// active flag and "set" values, one of them inside another object.
constexpr const char* kPlannedScene = R"({
  "settings": {"gravity": [0, -12, 0]},
  "objects": [
    {"name": "A", "position": [1, 2, 3], "rotation": [0, 90, 0], "scale": [2, 2, 2],
     "components": [
       {"type": "LoaderProbe", "count": 3, "label": "a", "kind": 1, "offset": [1, 2, 3],
        "stats": {"hits": 2, "offset": [0, 1, 0]}, "records": [{"hits": 1}, {"weight": 2}],
        "numbers": [4, 5], "target": "/B/Inner", "_peer": "/B/Inner",
        "targets": [".", "Child", null], "prefab": "@Platform"},
       {"type": "Button", "onClick": ["LoaderProbe.Poke"]}],
     "children": [{"name": "Child", "active": false,
                   "components": [{"type": "LoaderProbe", "target": ".."}]}]},
    {"name": "B", "children": [
       {"name": "Inner", "components": [{"type": "LoaderProbe", "count": 1}]},
       {"prefab": "@Platform", "name": "Moved", "position": [0, 5, 0], "active": false,
        "set": {".": {"LoaderProbe": {"count": 9}}, "Top": {"LoaderProbe": {"label": "set"}}}}]},
    {"prefab": "@Platform"}],
  "prefabs": {"Platform": {"name": "Platform",
    "components": [{"type": "LoaderProbe", "target": "Top", "targets": ["/B", "."]}],
    "children": [{"name": "Top", "components": [{"type": "LoaderProbe", "target": ".."}]}]}}
})";

/// A reference as the picture shows it: inside the pictured tree relative to its
/// root ("~/Top"), elsewhere its path in the scene.
std::string PlaceOf(const platform::SceneObject* object, const platform::SceneObject& root) {
    // An empty reference has its own word, so it cannot be confused with a path.
    if (!object) return "null";
    std::string inside;
    // Climbs from the object towards the scene's root, putting each name in front. In a Platform
    // copy, Top gives "/Top" and then meets the root, so the result is "~/Top"; the root itself
    // gives "~". The root's own name and place stay out, which lets two copies be compared.
    for (const platform::SceneObject* at = object; at; at = at->parent()) {
        if (at == &root) return "~" + inside;
        inside = "/" + at->name() + inside;
    }
    return object->Path();
}

// Writes one line for the object, one for each component, then the children one level deeper.
// `root` is passed down unchanged because references at any depth are written relative to the top
// of the picture.
void Picture(std::ostream& out, const platform::SceneObject& object,
             const platform::SceneObject& root, int depth) {
    const glm::vec3 turn = glm::degrees(glm::eulerAngles(object.localRotation));
    out << std::string(depth * 2, ' ') << object.name() << (object.activeSelf() ? "" : " (off)")
        << " at " << object.localPosition.x << "," << object.localPosition.y << ","
        << object.localPosition.z << " turned " << turn.x << "," << turn.y << "," << turn.z
        << " scaled " << object.localScale.x << "\n";
    // The start rank is part of the picture, so a replay that lost it would differ even with equal
    // fields.
    for (const auto& component : object.components()) {
        out << std::string(depth * 2 + 1, ' ') << component->TypeName() << " rank "
            << component->startOrder;
        // The count says how many handlers were bound, not what they reach; the reload test clicks
        // the button to find that out.
        if (auto* button = dynamic_cast<const platform::Button*>(component.get()))
            out << " handlers " << button->onClick.Count();
        // References go through PlaceOf, since addresses differ from build to build. Records and
        // numbers appear by size alone, so a changed element inside them would not show here.
        if (auto* p = dynamic_cast<const LoaderProbe*>(component.get())) {
            out << " count " << p->count << " label " << p->label << " kind "
                << static_cast<int>(p->kind) << " offset " << p->offset.z << " stats "
                << p->stats.hits << "/" << p->stats.offset.y << " records " << p->records.size()
                << " numbers " << p->numbers.size() << " target " << PlaceOf(p->target.get(), root)
                << " peer " << PlaceOf(p->peer ? &p->peer->object() : nullptr, root) << " prefab "
                << p->prefab.name() << " targets";
            // Null entries are written too, so a list that lost or moved one gives different text.
            for (const auto& target : p->targets) out << " " << PlaceOf(target.get(), root);
        }
        out << "\n";
    }
    for (const auto& child : object.children()) Picture(out, *child, root, depth + 1);
}

/// Everything a build decides about a tree, as text two builds can be compared by.
std::string PictureOf(const platform::SceneObject& root) {
    std::ostringstream out;
    Picture(out, root, root, 0);
    return out.str();
}

// Each root is pictured relative to itself, so a reference from A to B's child appears as a scene
// path, and one within A as a "~" path.
std::string PictureOf(const platform::Scene& scene) {
    std::ostringstream out;
    for (const auto& root : scene.roots()) Picture(out, *root, *root, 0);
    return out.str();
}

TEST(BuildPlan, AReloadBuildsWhatTheFirstBuildMadeAndWakesItInTheSameOrder) {
    LoaderProbe::Awakes().clear();
    Loaded s(kPlannedScene);
    const std::string first = PictureOf(s.game.scene());
    const std::vector<std::string> firstAwakes = LoaderProbe::Awakes();
    ASSERT_NE(first.find("Moved (off)"), std::string::npos) << first;
    ASSERT_NE(first.find("label set"), std::string::npos) << first;

    for (int reload = 0; reload < 2; ++reload) {
        LoaderProbe::Awakes().clear();
        s.game.engine().LoadSceneNow();
        s.game.Frames(1);
        EXPECT_EQ(PictureOf(s.game.scene()), first) << "reload " << reload;
        EXPECT_EQ(LoaderProbe::Awakes(), firstAwakes) << "reload " << reload;
        EXPECT_EQ(s.game.scene().physics().gravity(), glm::vec3(0, -12, 0))
            << "the settings are the new scene's too, reload " << reload;
    }
    // The references and handlers are the new scene's own.
    LoaderProbe* a = s.Probe("/A");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->target.get(), s.Find("/B/Inner"));
    EXPECT_EQ(a->peer.get(), s.Probe("/B/Inner"));
    EXPECT_EQ(a->targets[1].get(), s.Find("/A/Child"));
    s.Find("/A")->GetComponent<platform::Button>()->Click();
    EXPECT_EQ(a->pokes, 1) << "the first active probe, its own object's";
    EXPECT_EQ(s.game.engine().sceneLoads(), 3);
}

TEST(BuildPlan, ValuesAReplayKeepsAreCopiesThatPlayCannotChange) {
    // From the second replay on, plain values (numbers, names, lists and records of
    // them, a copy's "set" values) are the ones the first replay read: what game
    // code does to the scene's must not reach the next build.
    Loaded s(kPlannedScene);
    const std::string first = PictureOf(s.game.scene());
    // Each pass compares first and spoils the scene afterwards, so damage done after the first
    // replay would show in the second pass, and damage done then in the third.
    for (int reload = 0; reload < 3; ++reload) {
        s.game.engine().LoadSceneNow();
        s.game.Frames(1);
        EXPECT_EQ(PictureOf(s.game.scene()), first) << "reload " << reload;
        LoaderProbe* a = s.Probe("/A");
        ASSERT_NE(a, nullptr);
        // Each change hits something the picture prints: the label, the count, the offset's z (3
        // to 9), the size of the numbers (2 to 7) and the hits (2 to 100). A plan sharing storage
        // with the scene would therefore give a different text.
        a->label += " changed";
        a->count = -1;
        a->offset = glm::vec3(9.0f);
        a->numbers.assign(7, 1);
        a->stats.hits = 100;
    }
}

TEST(BuildPlan, ACopyInPlayMatchesTheCopyBuiltFromTheDescription) {
    Loaded s(kPlannedScene);
    platform::Scene& scene = s.game.scene();
    // The last root in the planned scene is the plain Platform copy, with no transform, name or
    // "set" of its own, so it shows what the prefab alone describes.
    const platform::SceneObject* fromDescription = scene.roots().back().get();
    ASSERT_EQ(fromDescription->name(), "Platform");
    const platform::Prefab prefab = s.Probe("/A")->prefab;
    for (int copy = 0; copy < 2; ++copy) {
        // The origin is used because the picture includes positions and the copy in the scene has
        // none given.
        platform::SceneObject* made = prefab.Instantiate(scene, {0, 0, 0});
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(PictureOf(*made), PictureOf(*fromDescription)) << "copy " << copy;
        EXPECT_EQ(made->GetComponent<LoaderProbe>()->target.get(), made->FindChild("Top"))
            << "relative references land in the new copy";
    }
}

// The same prefab is copied three times while its target exists, is gone, and exists again as
// another object, so a remembered pointer or result would give itself away.
TEST(BuildPlan, AReplayedCopyStillReadsItsValuesAgainstTheLiveScene) {
    Loaded s(R"({"objects": [{"name": "Spawner", "components": [{"type": "LoaderProbe",
        "prefab": "@Marker"}]}, {"name": "Goal"}],
      "prefabs": {"Marker": {"name": "Marker",
        "components": [{"type": "LoaderProbe", "target": "/Goal"}]}}})");
    platform::Scene& scene = s.game.scene();
    const platform::Prefab prefab = s.Probe("/Spawner")->prefab;
    platform::SceneObject* first = prefab.Instantiate(scene, {0, 0, 0});
    EXPECT_EQ(first->GetComponent<LoaderProbe>()->target.get(), s.Find("/Goal"));

    scene.DestroyImmediate(s.Find("/Goal"));
    try {
        prefab.Instantiate(scene, {0, 0, 0});
        FAIL() << "a copy whose reference leads nowhere is a load error";
    } catch (const content::LoadError& e) {
        // The place leads to the prefab's description, where the bad reference is written, and not
        // to the copy being made.
        EXPECT_EQ(e.place(), "/prefabs/Marker/components/0/target");
        EXPECT_NE(std::string(e.what()).find("no object named \"Goal\""), std::string::npos)
            << e.what();
    }
    s.game.Frames(1);
    size_t markers = 0;
    // The comparison adds 1 for each root named Marker. The first copy is still there, so a
    // leftover from the failed one would make it 2.
    for (const auto& root : scene.roots()) markers += root->name() == "Marker";
    EXPECT_EQ(markers, 1u) << "the failed copy is gone";

    // This is a new object under the old name, and the next copy has to find it by that name.
    platform::SceneObject* goal = scene.CreateObject("Goal");
    platform::SceneObject* again = prefab.Instantiate(scene, {0, 0, 0});
    EXPECT_EQ(again->GetComponent<LoaderProbe>()->target.get(), goal);
}

TEST(BuildPlan, ABuildThatFailedLeavesNothingToReplay) {
    struct Case {
        const char* what;
        const char* json;
        const char* place;
    };
    // The faults strike at different stages: one while values are set on objects already made, the
    // other in a prefab once the scene's own objects are done.
    const Case cases[] = {
        {"a value its setter refuses, after every object was made",
         R"({"objects": [{"name": "A", "components": [{"type": "LoaderProbe"}]},
                         {"name": "B", "components": [{"type": "LoaderProbe",
                          "positiveCount": 0}]}]})",
         "/objects/1/components/0/positiveCount"},
        {"a fault in a prefab, after the scene itself was built",
         R"({"objects": [{"name": "A"}],
             "prefabs": {"Bad": {"name": "Bad", "components": [{"type": "LoaderProbe",
                                  "count": "many"}]}}})",
         "/prefabs/Bad/components/0/count"},
    };
    for (const Case& c : cases) {
        // One loader serves both attempts, so anything the first failure left in it would be there
        // for the second to replay.
        const content::SceneLoader loader =
            content::SceneLoader::FromText(c.json, "test.json", probe::Registry());
        for (int attempt = 0; attempt < 2; ++attempt) {
            // A new game for each attempt means that whatever is found in its scene came from this
            // load.
            support::GameTestContext game;
            try {
                loader.LoadInto(game.engine());
                // ADD_FAILURE records the failure and carries on, so the other attempts and cases
                // are still tried.
                ADD_FAILURE() << c.what << ": attempt " << attempt << " loaded";
            } catch (const content::LoadError& e) {
                // The second attempt must fail at the same place as the first, which a replay of a
                // half-made plan would not do.
                EXPECT_EQ(e.place(), c.place) << c.what << ", attempt " << attempt;
            }
            // A failed load leaves no roots, not even object A, which has no fault of its own.
            EXPECT_TRUE(game.scene().roots().empty()) << c.what << ", attempt " << attempt;
        }
    }
}

}  // namespace
}  // namespace build_plan_test
