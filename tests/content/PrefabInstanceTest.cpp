#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>
#include <string>

#include "content/LoadError.h"
#include "content/LoaderProbe.h"
#include "content/ProbeScene.h"
#include "platform/scene/Scene.h"
#include "support/GameTestContext.h"
#include "support/SceneFixture.h"

namespace prefab_instance_test {
namespace {

using probe::Loaded;
using probe::LoaderProbe;
using probe::LoadErrorOf;

/// A post whose probe points at its own top; the top's probe points back up.
constexpr const char* kPostPrefab = R"("Post": {"name": "Post", "scale": [1, 3, 1],
    "components": [{"type": "LoaderProbe", "count": 1, "target": "Top", "_peer": "Top"}],
    "children": [{"name": "Top", "components": [{"type": "LoaderProbe", "target": ".."}],
                  "children": [{"name": "Cap", "components": [{"type": "LoaderProbe"}]}]}]})";

// Both arguments are pasted in as raw JSON. `objects` is a comma-separated list and may be empty,
// but `morePrefabs` has to begin with its own comma because it follows Post's closing brace
// directly: `, "Row": {...}` gives `"prefabs": {"Post": {...}, "Row": {...}}`.
std::string SceneWith(const std::string& objects, const std::string& morePrefabs = "") {
    return R"({"objects": [)" + objects + R"(], "prefabs": {)" + kPostPrefab + morePrefabs + "}}";
}

// P1 overrides the transform, name, active flag and some fields, while its sibling gives nothing
// but the prefab. Loading both from one scene shows that the overrides take effect and also that
// they do not leak into the prefab or another copy.
TEST(PrefabInstance, BuildsAFreshCopyThenItsTransformNameAndSetValues) {
    Loaded s(SceneWith(R"(
      {"name": "Fence", "children": [
        {"prefab": "@Post", "name": "P1", "position": [4, 6, 35], "rotation": [0, 90, 0],
         "scale": [2, 2, 2], "active": false,
         "set": {".": {"LoaderProbe": {"count": 7}},
                 "Top/Cap": {"LoaderProbe": {"label": "finish", "target": ".."}}}},
        {"prefab": "@Post"}]},
      {"name": "Watcher", "components": [{"type": "LoaderProbe", "target": "/Fence/P1/Top/Cap"}]})"));
    platform::SceneObject* p1 = s.Find("/Fence/P1");
    platform::SceneObject* p2 = s.Find("/Fence/Post");
    // These stop the test on null, since both pointers are dereferenced below.
    ASSERT_NE(p1, nullptr);
    ASSERT_NE(p2, nullptr) << "without a name the copy keeps the prefab's";

    EXPECT_EQ(p1->localPosition, glm::vec3(4, 6, 35));
    EXPECT_EQ(p1->localScale, glm::vec3(2)) << "the instance's scale replaces the prefab's";
    // The rotation is checked by what it does to a direction: 90 degrees about y carries (0, 0, 1)
    // to (1, 0, 0). That avoids comparing quaternion parts, where q and -q mean the same turn, and
    // the tolerance absorbs rounding in the trigonometry.
    glm::vec3 ahead = p1->localRotation * glm::vec3(0, 0, 1);
    EXPECT_NEAR(ahead.x, 1.0f, 1e-5f);
    EXPECT_FALSE(p1->activeSelf());
    EXPECT_EQ(p2->localScale, glm::vec3(1, 3, 1)) << "no override: the prefab's own";
    EXPECT_TRUE(p2->activeSelf());

    // References of the prefab resolve inside each copy.
    for (platform::SceneObject* copy : {p1, p2}) {
        SCOPED_TRACE(copy->name());
        auto* root = copy->GetComponent<LoaderProbe>();
        // Post's "Top" starts from the object that holds the probe, and the ".." on Top leads back
        // to the root of the copy. If the references were resolved once for the prefab and shared,
        // at least one of the two rounds would see pointers into the wrong copy.
        EXPECT_EQ(root->target.get(), copy->FindChild("Top"));
        EXPECT_EQ(root->peer.get(), copy->FindChild("Top")->GetComponent<LoaderProbe>());
        EXPECT_EQ(copy->FindChild("Top")->GetComponent<LoaderProbe>()->target.get(), copy);
    }
    // The set values come after the prefab's own, and only on that copy.
    EXPECT_EQ(p1->GetComponent<LoaderProbe>()->count, 7);
    EXPECT_EQ(p2->GetComponent<LoaderProbe>()->count, 1);
    // The key "Top/Cap" picks the object and the ".." in its value then starts from Cap, so it
    // lands on Top. Counted from P1, the same ".." would step out of the copy to Fence.
    LoaderProbe* cap = s.Probe("/Fence/P1/Top/Cap");
    EXPECT_EQ(cap->label, "finish");
    EXPECT_EQ(cap->target.get(), s.Find("/Fence/P1/Top")) << "relative to the object it names";
    EXPECT_EQ(s.Probe("/Fence/Post/Top/Cap")->label, "");
    EXPECT_EQ(s.Probe("/Watcher")->target.get(), &cap->object())
        << "paths from outside reach into a copy";
}

// Nothing of Row stands in the scene at first, because Spawner merely holds a reference to it.
// Both rows are made by Instantiate after the load, so the nested Post instances, with their
// names, positions and set values, have to be carried out again for each row.
TEST(PrefabInstance, InstancesInsideAPrefabAreMadeAgainWithEachCopy) {
    Loaded s(SceneWith(
        R"({"name": "Spawner", "components": [{"type": "LoaderProbe", "prefab": "@Row"}]})",
        R"(, "Row": {"name": "Row", "children": [
          {"prefab": "@Post", "name": "Left", "position": [-1, 0, 0]},
          {"prefab": "@Post", "name": "Right", "position": [1, 0, 0],
           "set": {".": {"LoaderProbe": {"count": 2}}}}]})"));
    platform::Prefab row = s.Probe("/Spawner")->prefab;
    platform::SceneObject* one = row.Instantiate(s.game.scene(), {0, 0, 10});
    platform::SceneObject* two = row.Instantiate(s.game.scene(), {0, 0, 20});
    for (platform::SceneObject* copy : {one, two}) {
        platform::SceneObject* right = copy->FindChild("Right");
        ASSERT_NE(right, nullptr);
        EXPECT_EQ(right->GetComponent<LoaderProbe>()->count, 2);
        // Post's own "Top" reference must stay within this nested copy, not reach the Top under
        // Left or in the other row.
        EXPECT_EQ(right->GetComponent<LoaderProbe>()->target.get(), right->FindChild("Top"));
        EXPECT_EQ(copy->FindChild("Left")->GetComponent<LoaderProbe>()->count, 1);
    }
    EXPECT_NE(one->FindChild("Right"), two->FindChild("Right"));
    // The nested position is local to its row: (0, 0, 10) for the row plus (1, 0, 0) for Right
    // gives (1, 0, 10).
    EXPECT_EQ(one->FindChild("Right")->position(), glm::vec3(1, 0, 10));
}

TEST(PrefabInstance, SetPathsLeadToTheObjectTheyNameInsideTheirOwnCopy) {
    // Copies of one prefab side by side, and objects of the same names outside
    // them: each path must find its own copy's object and no other.
    Loaded s(SceneWith(
        R"({"name": "Right", "children": [{"name": "Top"}]},
          {"prefab": "@Row", "name": "R1",
           "set": {"Right/Top/Cap/..": {"LoaderProbe": {"label": "right top"}},
                   "Left/Top/Cap": {"LoaderProbe": {"label": "left cap"}},
                   "./Right/./Top": {"LoaderProbe": {"count": 4}}}},
          {"prefab": "@Row", "name": "R2"})",
        R"(, "Row": {"name": "Row", "children": [{"prefab": "@Post", "name": "Left"},
                                                 {"prefab": "@Post", "name": "Right"}]})"));
    EXPECT_EQ(s.Probe("/R1/Right/Top")->label, "right top");
    EXPECT_EQ(s.Probe("/R1/Right/Top")->count, 4);
    EXPECT_EQ(s.Probe("/R1/Left/Top/Cap")->label, "left cap");
    for (const char* untouched :
         {"/R1/Left/Top", "/R1/Right/Top/Cap", "/R2/Left/Top/Cap", "/R2/Right/Top"}) {
        EXPECT_EQ(s.Probe(untouched)->label, "") << untouched;
        EXPECT_EQ(s.Probe(untouched)->count, 0) << untouched;
    }
}

TEST(PrefabInstance, ASetPathThatFindsNothingNamesTheObjectsAsTheSceneHoldsThem) {
    struct Case {
        const char* what;
        std::string scene;
        std::string message;
    };
    const Case cases[] = {
        {"inside a renamed copy under another object", SceneWith(R"({"name": "Fence", "children": [
             {"prefab": "@Post", "name": "P1", "set": {"Top/Hat": {"LoaderProbe": {}}}}]})"),
         "test.json: /objects/0/children/0/set/Top~1Hat: expected a path inside the copy "
         "(no object named \"Hat\" under /Fence/P1/Top)"},
        {"two children of the name",
         SceneWith(
             R"({"prefab": "@Twins", "set": {"Leg": {"LoaderProbe": {}}}})",
             R"(, "Twins": {"name": "Twins", "children": [{"name": "Leg"}, {"name": "Leg"}]})"),
         "test.json: /objects/0/set/Leg: expected a path inside the copy "
         "(more than one object named \"Leg\" under /Twins)"},
        {"an instance inside a prefab, found when the prefab is test-built",
         SceneWith(
             R"({"name": "Spawner", "components": [{"type": "LoaderProbe", "prefab": "@Row"}]})",
             R"(, "Row": {"name": "Row", "children": [
                       {"prefab": "@Post", "name": "Left", "set": {"Top/Cap/Hat": {"LoaderProbe": {}}}}]})"),
         "test.json: /prefabs/Row/children/0/set/Top~1Cap~1Hat: expected a path inside the copy "
         "(no object named \"Hat\" under /Row/Left/Top/Cap)"},
    };
    for (const Case& c : cases) EXPECT_EQ(LoadErrorOf(c.scene), c.message) << c.what;
}

// Three layers meet in one object: Post supplies the children and references, TallPost replaces
// the scale (1, 3, 1) with (1, 6, 1) and labels Top, and the scene's instance gives the name. The
// path /Mine/Top also shows that a variant adds no extra object between itself and the copied
// children.
TEST(PrefabInstance, AVariantPrefabAddsItsValuesOverTheOneItCopies) {
    Loaded s(SceneWith(R"({"prefab": "@TallPost", "name": "Mine"})",
                       R"(, "TallPost": {"prefab": "@Post", "name": "TallPost", "scale": [1, 6, 1],
          "set": {"Top": {"LoaderProbe": {"label": "tall"}}}})"));
    platform::SceneObject* mine = s.Find("/Mine");
    ASSERT_NE(mine, nullptr);
    EXPECT_EQ(mine->localScale, glm::vec3(1, 6, 1));
    EXPECT_EQ(s.Probe("/Mine/Top")->label, "tall");
    EXPECT_EQ(s.Probe("/Mine/Top")->target.get(), mine);
}

TEST(PrefabInstance, FaultsNameThePlaceAndWhatWasExpected) {
    struct Case {
        const char* what;
        std::string instance;  // the scene's one object
        std::string place;
        std::string expected;
    };
    // The instance is the scene's sole object, so places begin with /objects/0. They are JSON
    // pointers, in which a slash inside a key is written ~1: the set key "Top/Hat" shows up as
    // Top~1Hat, and "/Top" as ~1Top.
    const Case cases[] = {
        {"unknown prefab", R"({"prefab": "@Gate"})", "/objects/0/prefab",
         "there is no prefab \"Gate\""},
        {"prefab without @", R"({"prefab": "Post"})", "/objects/0/prefab",
         "expected a prefab as \"@Name\", got \"Post\""},
        {"unknown key", R"({"prefab": "@Post", "children": []})", "/objects/0/children",
         "unknown key of a prefab instance"},
        {"name with a slash", R"({"prefab": "@Post", "name": "a/b"})", "/objects/0/name",
         "without \"/\""},
        {"bad position", R"({"prefab": "@Post", "position": [1, 2]})", "/objects/0/position",
         "expected an array of 3 numbers"},
        {"set not an object", R"({"prefab": "@Post", "set": []})", "/objects/0/set",
         "expected an object of paths inside the copy"},
        {"path to nothing", R"({"prefab": "@Post", "set": {"Top/Hat": {"LoaderProbe": {}}}})",
         "/objects/0/set/Top~1Hat", "no object named \"Hat\""},
        {"path leaving the copy", R"({"prefab": "@Post", "set": {"..": {"LoaderProbe": {}}}})",
         "/objects/0/set/..", "the path leaves the prefab copy"},
        {"absolute path", R"({"prefab": "@Post", "set": {"/Top": {"LoaderProbe": {}}}})",
         "/objects/0/set/~1Top", "expected a path inside the copy"},
        {"unknown component type", R"({"prefab": "@Post", "set": {".": {"Probe": {}}}})",
         "/objects/0/set/./Probe", "expected a component type, got \"Probe\""},
        {"component not on that object",
         R"({"prefab": "@Post", "set": {"Top": {"BoxCollider": {"isTrigger": true}}}})",
         "/objects/0/set/Top/BoxCollider",
         "the object has no BoxCollider (its components: LoaderProbe)"},
        {"fields not an object", R"({"prefab": "@Post", "set": {".": {"LoaderProbe": 3}}})",
         "/objects/0/set/./LoaderProbe", "expected an object of field values, got 3"},
        {"unknown field", R"({"prefab": "@Post", "set": {".": {"LoaderProbe": {"cuont": 1}}}})",
         "/objects/0/set/./LoaderProbe/cuont", "unknown field of LoaderProbe"},
        {"\"type\" is a field in set",
         R"({"prefab": "@Post", "set": {".": {"LoaderProbe": {"type": "LoaderProbe"}}}})",
         "/objects/0/set/./LoaderProbe/type", "unknown field of LoaderProbe"},
        {"bad value", R"({"prefab": "@Post", "set": {".": {"LoaderProbe": {"count": "many"}}}})",
         "/objects/0/set/./LoaderProbe/count", "expected an integer, got \"many\""},
        {"set reference leaving the copy",
         R"({"prefab": "@Post", "set": {".": {"LoaderProbe": {"target": "../Elsewhere"}}}})",
         "/objects/0/set/./LoaderProbe/target", "the path leaves the prefab copy"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string message = LoadErrorOf(SceneWith(c.instance));
        // Searching backwards from position 0 can match only at the start, so this tests a prefix.
        // The closing ": " matters: without it, a place such as /objects/0/set would also accept
        // an error reported deeper down.
        EXPECT_EQ(message.rfind("test.json: " + c.place + ": ", 0), 0u) << message;
        EXPECT_NE(message.find(c.expected), std::string::npos) << message;
    }
}

TEST(PrefabInstance, APrefabThatContainsItselfIsAFaultNotAnEndlessCopy) {
    // The loop is tried directly, through two prefabs that hold each other, and as a variant that
    // copies itself. The first two scenes have no objects at all, so the fault has to be found in
    // the prefabs even though nothing asks for a copy.
    const std::string cases[] = {
        SceneWith("", R"(, "Loop": {"name": "Loop", "children": [{"prefab": "@Loop"}]})"),
        SceneWith("", R"(, "A": {"name": "A", "children": [{"prefab": "@B"}]},
                          "B": {"name": "B", "children": [{"prefab": "@A"}]})"),
        SceneWith(R"({"prefab": "@Self"})", R"(, "Self": {"prefab": "@Self"})"),
    };
    for (const std::string& scene : cases) {
        std::string message = LoadErrorOf(scene);
        EXPECT_NE(message.find("would contain itself"), std::string::npos) << message;
    }
}

// A set entry names its component by type alone, so with two of that type there is no telling
// which one is meant, and the load must fail instead of picking one.
TEST(PrefabInstance, TwoComponentsOfTheNamedTypeAreAmbiguous) {
    std::string message = LoadErrorOf(
        R"({"objects": [{"prefab": "@Twin", "set": {".": {"LoaderProbe": {"count": 1}}}}],
            "prefabs": {"Twin": {"name": "Twin", "components": [{"type": "LoaderProbe"},
                                                               {"type": "LoaderProbe"}]}}})");
    EXPECT_NE(
        message.find("/objects/0/set/./LoaderProbe: the object has more than one LoaderProbe"),
        std::string::npos)
        << message;
}

}  // namespace
}  // namespace prefab_instance_test
