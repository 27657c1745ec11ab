#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <glm/gtc/quaternion.hpp>
#include <string>

#include "content/LoadError.h"
#include "content/LoaderProbe.h"
#include "content/ProbeScene.h"
#include "content/SceneLoader.h"
#include "platform/scene/PhysicsWorld.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "support/GameTestContext.h"
#include "support/SceneFixture.h"
#include "support/TempFolder.h"

namespace scene_loader_test {
namespace {

using probe::Loaded;
using probe::LoaderProbe;
using probe::LoadErrorOf;

/// A scene of one root "A" that carries this component.
std::string WithProbe(const std::string& fields) {
    // `fields` is pasted straight after the type, so it has to begin with a comma: `, "count":
    // 2.5` gives `{"type": "LoaderProbe", "count": 2.5}`. The component then sits at
    // /objects/0/components/0, which is where the places expected of these scenes start.
    return R"({"objects": [{"name": "A", "components": [{"type": "LoaderProbe")" + fields + "}]}]}";
}

// One component takes a value for many kinds of field at once: numbers, text, an enum, vectors, a
// rotation, a record, lists, references and a prefab.
TEST(SceneLoader, SetsFieldsOfEveryKind) {
    Loaded s(R"({
      "objects": [{"name": "A", "components": [{"type": "LoaderProbe",
        "count": 7, "speed": 2.5, "flag": true, "label": "hi", "kind": 2,
        "size": [1, 2], "offset": [1, 2, 3], "color": [0.1, 0.2, 0.3, 0.4], "turn": [0, 90, 0],
        "stats": {"hits": 3, "weight": 1.5, "offset": [0, 1, 0]}, "numbers": [4, 5, 6],
        "records": [{"hits": 1}, {"weight": 2}], "target": ".", "_peer": ".", "targets": [".", null],
        "prefab": "@Copy"}]}],
      "prefabs": {"Copy": {"name": "Copy"}}})");
    LoaderProbe* p = s.Probe("/A");
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->count, 7);
    EXPECT_FLOAT_EQ(p->speed, 2.5f);
    EXPECT_TRUE(p->flag);
    EXPECT_EQ(p->label, "hi");
    // An enum is written as its number in the file, here 2 for Large.
    EXPECT_EQ(p->kind, LoaderProbe::Kind::Large);
    EXPECT_EQ(p->size, glm::vec2(1, 2));
    EXPECT_EQ(p->offset, glm::vec3(1, 2, 3));
    // This comparison is exact, so the numbers read from the file must narrow to the same floats
    // as the literals 0.1f to 0.4f.
    EXPECT_EQ(p->color, glm::vec4(0.1f, 0.2f, 0.3f, 0.4f));
    glm::vec3 ahead = p->turn * glm::vec3(0, 0, 1);
    EXPECT_NEAR(ahead.x, 1.0f, 1e-5f) << "90 degrees about y turns +z to +x";
    EXPECT_NEAR(ahead.z, 0.0f, 1e-5f);
    EXPECT_EQ(p->stats.hits, 3);
    EXPECT_FLOAT_EQ(p->stats.weight, 1.5f);
    EXPECT_EQ(p->stats.offset, glm::vec3(0, 1, 0));
    EXPECT_EQ(p->numbers, (std::vector<int>{4, 5, 6}));
    ASSERT_EQ(p->records.size(), 2u);
    // The two records name different fields, which shows that a list element may give just some of
    // its fields and that values land in the right element.
    EXPECT_EQ(p->records[0].hits, 1);
    EXPECT_FLOAT_EQ(p->records[1].weight, 2.0f);
    // The same path "." fills two kinds of reference. For `target` it gives the object that
    // carries the probe, and for `_peer` it gives the LoaderProbe found on that object, here the
    // probe itself.
    EXPECT_EQ(p->target.get(), s.Find("/A"));
    EXPECT_EQ(p->peer.get(), p);
    ASSERT_EQ(p->targets.size(), 2u);
    EXPECT_EQ(p->targets[0].get(), s.Find("/A"));
    EXPECT_EQ(p->targets[1].get(), nullptr) << "null is an empty reference";
    EXPECT_TRUE(p->prefab.valid());
    // The "@" marks a prefab reference in the file and is not part of the prefab's name.
    EXPECT_EQ(p->prefab.name(), "Copy");
}

TEST(SceneLoader, SetsTransformsActiveFlagsAndGravity) {
    Loaded s(R"({"settings": {"gravity": [0, -20, 0]},
      "objects": [{"name": "A", "position": [1, 2, 3], "rotation": [0, 0, 90], "scale": [2, 2, 2],
                   "children": [{"name": "Off", "active": false, "position": [1, 0, 0]}]}]})");
    platform::SceneObject* a = s.Find("/A");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->localPosition, glm::vec3(1, 2, 3));
    EXPECT_EQ(a->localScale, glm::vec3(2));
    glm::vec3 up = a->localRotation * glm::vec3(0, 1, 0);
    EXPECT_NEAR(up.x, -1.0f, 1e-5f) << "90 degrees about z turns +y to -x";
    // Find reaches inactive objects too, which lets the test look at the flag of one that was
    // loaded switched off.
    platform::SceneObject* off = s.Find("/A/Off");
    ASSERT_NE(off, nullptr);
    EXPECT_FALSE(off->activeSelf());
    // The child's (1, 0, 0) is doubled by the parent's scale to (2, 0, 0), turned 90 degrees about
    // z to (0, 2, 0), then moved by (1, 2, 3) to (1, 4, 3). Leaving out the scale would give a y
    // of 3, and leaving out the rotation a y of 2.
    EXPECT_NEAR(off->position().y, 4.0f, 1e-5f)
        << "the child sits in its parent's rotated, scaled space";
    EXPECT_EQ(s.game.scene().physics().gravity(), glm::vec3(0, -20, 0));
}

// References run both ways between the two roots, so no order of building objects and setting
// fields one by one could satisfy both. A relative path starts at the object holding the
// component: from First, "../Second" climbs to the scene root and comes down again, and from Inner
// it takes two steps up to get there.
TEST(SceneLoader, ResolvesPathsFromAnywhereInTheFile) {
    // "First" refers to objects written after it: fields are set once all exist.
    Loaded s(R"({"objects": [
      {"name": "First", "components": [{"type": "LoaderProbe", "_peer": "/Second/Inner",
          "targets": [".", "Child", "Child/Grandchild", "../Second", "/Second/Inner"]}],
       "children": [{"name": "Child", "children": [{"name": "Grandchild"}]}]},
      {"name": "Second", "children": [{"name": "Inner", "components": [{"type": "LoaderProbe",
          "target": "../../First/Child/Grandchild"}]}]}]})");
    LoaderProbe* first = s.Probe("/First");
    LoaderProbe* inner = s.Probe("/Second/Inner");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(first->peer.get(), inner);
    std::vector<platform::SceneObject*> expected{s.Find("/First"), s.Find("/First/Child"),
                                                 s.Find("/First/Child/Grandchild"),
                                                 s.Find("/Second"), s.Find("/Second/Inner")};
    // The sizes must agree before the loop, which indexes both lists by the length of `expected`.
    ASSERT_EQ(first->targets.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(first->targets[i].get(), expected[i]) << i;
    EXPECT_EQ(inner->target.get(), s.Find("/First/Child/Grandchild"));
}

// A table of broken scenes, each paired with the place and the wording its error must carry. To
// add a fault, add a row; `expected` need be only a telling part of the message, so the rest of
// the wording can change freely.
TEST(SceneLoader, BrokenScenesNameThePlaceAndWhatWasExpected) {
    struct Case {
        const char* what;
        std::string json;
        std::string place;     // JSON pointer in the message ("" for the whole file)
        std::string expected;  // a part of the message after it
    };
    // Faults in the JSON text itself have no place, just a line and column: in `{"objects": [}]`
    // the stray brace is the 14th character. Number limits differ by stage: 1e999 is too large for
    // a double and fails in parsing, while 1e300 parses but exceeds a float, and 5000000000 is an
    // integer but exceeds the 32-bit maximum of 2147483647, so those two are reported at their
    // place. In a place, "/" within a key becomes ~1 and "~" becomes ~0, which turns a/b~c into
    // a~1b~0c.
    const Case cases[] = {
        {"bad JSON", R"({"objects": [}])", "", "line 1, column 14"},
        {"a number too large for a double",
         R"({"objects": [{"name": "A", "position": [1e999, 0, 0]}]})", "",
         "not valid JSON: number overflow parsing '1e999'"},
        {"not an object", "[1, 2]", "", "expected an object with \"objects\""},
        {"unknown top-level key", R"({"objcts": []})", "/objcts", "unknown key"},
        {"objects not an array", R"({"objects": {}})", "/objects", "expected an array, got {}"},
        {"object without a name", R"({"objects": [{"position": [0, 0, 0]}]})", "/objects/0",
         "expected an object with a \"name\""},
        {"unknown object key", R"({"objects": [{"name": "A", "postion": [0, 0, 0]}]})",
         "/objects/0/postion", "unknown key of an object"},
        {"short vector", R"({"objects": [{"name": "A", "position": [0, 0]}]})",
         "/objects/0/position", "expected an array of 3 numbers, got [0,0]"},
        {"unknown component type",
         R"({"objects": [{"name": "A", "components": [{"type": "Bal"}]}]})",
         "/objects/0/components/0/type", "expected a component type, got \"Bal\""},
        {"component without a type",
         R"({"objects": [{"name": "A", "components": [{"count": 1}]}]})", "/objects/0/components/0",
         "expected a component with a \"type\""},
        {"unknown field", WithProbe(R"(, "cuont": 1)"), "/objects/0/components/0/cuont",
         "unknown field of LoaderProbe (its fields: _peer, color, count"},
        {"wrong field type", WithProbe(R"(, "speed": "fast")"), "/objects/0/components/0/speed",
         "expected a number, got \"fast\""},
        {"fraction for an integer", WithProbe(R"(, "count": 2.5)"), "/objects/0/components/0/count",
         "expected an integer, got 2.5"},
        {"integer beyond 32 bits", WithProbe(R"(, "count": 5000000000)"),
         "/objects/0/components/0/count", "expected an integer that fits in 32 bits"},
        {"wrong element in a list", WithProbe(R"(, "numbers": [1, "two"])"),
         "/objects/0/components/0/numbers/1", "expected an integer, got \"two\""},
        {"unknown record field", WithProbe(R"(, "stats": {"hit": 1})"),
         "/objects/0/components/0/stats/hit", "no such field here"},
        {"setter refuses the value", WithProbe(R"(, "positiveCount": -1)"),
         "/objects/0/components/0/positiveCount", "the value was refused: must be above 0"},
        {"reference to nothing", WithProbe(R"(, "target": "/Nowhere")"),
         "/objects/0/components/0/target",
         "expected a path to an object (no object named \"Nowhere\" under the root), got "
         "\"/Nowhere\""},
        {"reference above the root", WithProbe(R"(, "target": "../..")"),
         "/objects/0/components/0/target", "the path goes above the scene root"},
        {"ambiguous reference",
         R"({"objects": [{"name": "A", "components": [{"type": "LoaderProbe", "target": "/Twin"}]},
                        {"name": "Twin"}, {"name": "Twin"}]})",
         "/objects/0/components/0/target", "more than one object named \"Twin\""},
        {"component reference to an object without it",
         R"({"objects": [{"name": "A", "components": [{"type": "LoaderProbe", "_peer": "/B"}]}, {"name": "B"}]})",
         "/objects/0/components/0/_peer", "an object with a LoaderProbe (/B has none)"},
        {"unknown prefab", WithProbe(R"(, "prefab": "@Nope")"), "/objects/0/components/0/prefab",
         "there is no prefab \"Nope\""},
        {"prefab without @", R"({"objects": [{"name": "A", "components": [{"type": "LoaderProbe",
            "prefab": "P"}]}], "prefabs": {"P": {"name": "P"}}})",
         "/objects/0/components/0/prefab", "expected a prefab as \"@Name\", got \"P\""},
        {"prefab written twice",
         R"({"objects": [], "prefabs": {"P": {"name": "P"}, "P": {"name": "Q"}}})", "/prefabs/P",
         "written twice"},
        {"key written twice in a component", WithProbe(R"(, "count": 1, "count": 2)"),
         "/objects/0/components/0/count", "written twice"},
        {"key written twice at the top", R"({"objects": [], "objects": []})", "/objects",
         "written twice"},
        {"key written twice in a later element",
         R"({"objects": [{"name": "A", "position": [0, 0, 0]},
                        {"name": "B", "children": [{"name": "C"}, {"name": "D", "name": "E"}]}]})",
         "/objects/1/children/1/name", "written twice"},
        {"fault inside a prefab",
         R"({"objects": [], "prefabs": {"P": {"name": "P", "children": [{"name": "C",
            "components": [{"type": "LoaderProbe", "count": "x"}]}]}}})",
         "/prefabs/P/children/0/components/0/count", "expected an integer"},
        {"prefab path leaving its copy",
         R"({"objects": [{"name": "Outside"}], "prefabs": {"P": {"name": "P",
            "components": [{"type": "LoaderProbe", "target": "../Outside"}]}}})",
         "/prefabs/P/components/0/target", "the path leaves the prefab copy"},
        {"unknown onClick type",
         R"({"objects": [{"name": "B", "components": [{"type": "Button", "onClick": ["Nobody.Poke"]}]}]})",
         "/objects/0/components/0/onClick/0", "a known component type, got \"Nobody.Poke\""},
        {"unknown onClick operation",
         R"({"objects": [{"name": "B", "components": [{"type": "Button", "onClick": "LoaderProbe.Kick"}]}]})",
         "/objects/0/components/0/onClick", "an operation of LoaderProbe (its operations: Poke)"},
        {"unknown setting", R"({"settings": {"gravty": [0, -1, 0]}, "objects": []})",
         "/settings/gravty", "unknown setting"},
        {"gravity not a vector", R"({"settings": {"gravity": 9.81}, "objects": []})",
         "/settings/gravity", "expected an array of 3 numbers, got 9.81"},
        {"children not an array", R"({"objects": [{"name": "A", "children": {"name": "B"}}]})",
         "/objects/0/children", "expected an array of objects"},
        {"name with a slash", R"({"objects": [{"name": "A/B"}]})", "/objects/0/name",
         "without \"/\""},
        // Places deep inside values, written out only once something is wrong there.
        {"element of a position", R"({"objects": [{"name": "A", "position": [0, "up", 0]}]})",
         "/objects/0/position/1", "expected a number, got \"up\""},
        {"element of a scale beyond float range",
         R"({"objects": [{"name": "A", "scale": [1, 1, 1e300]}]})", "/objects/0/scale/2",
         "expected a number within float range"},
        {"element of a vector in a record", WithProbe(R"(, "stats": {"offset": [1, 2, "x"]})"),
         "/objects/0/components/0/stats/offset/2", "expected a number, got \"x\""},
        {"field of the second record of a list",
         WithProbe(R"(, "records": [{"hits": 1}, {"weight": 1, "hits": "many"}])"),
         "/objects/0/components/0/records/1/hits", "expected an integer, got \"many\""},
        {"record key with / and ~", WithProbe(R"(, "records": [{"a/b~c": 1}])"),
         "/objects/0/components/0/records/0/a~1b~0c", "no such field here"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string message = LoadErrorOf(c.json);
        // With an empty place, only the file name is required at the front. Otherwise the place
        // must follow it and end in ": ", so an error reported at a parent or a child of the right
        // value does not pass.
        std::string head = c.place.empty() ? "test.json: " : "test.json: " + c.place + ": ";
        EXPECT_EQ(message.rfind(head, 0), 0u) << message;
        EXPECT_NE(message.find(c.expected), std::string::npos) << message;
    }
}

// The faulty object comes second, after one that is valid by itself. The load has to be all or
// nothing: Fine may not stay in the scene, nor may its probe have woken, because of a fault
// further on.
TEST(SceneLoader, AFailedLoadLeavesNothingBuiltOrWoken) {
    // The list outlives a single game, so names left by earlier tests would spoil the check that
    // nothing woke.
    LoaderProbe::Awakes().clear();
    support::GameTestContext game;
    EXPECT_THROW(support::LoadSceneJson(
                     game,
                     R"({"objects": [{"name": "Fine", "components": [{"type": "LoaderProbe"}]},
                                                        {"name": "Bad", "components": [{"type": "LoaderProbe",
                                                            "speed": "fast"}]}]})",
                     probe::Registry()),
                 content::LoadError);
    EXPECT_TRUE(game.scene().roots().empty());
    EXPECT_EQ(game.scene().ComponentCount(), 0u);
    EXPECT_TRUE(LoaderProbe::Awakes().empty());
    // Running frames would bring out objects or wake-ups that had merely been queued by the failed
    // load.
    game.Frames(2);  // and nothing comes back on a frame
    EXPECT_TRUE(game.scene().roots().empty());
}

TEST(SceneLoader, FileFaultsNameTheFile) {
    support::TempFolder dir("loader");
    std::ofstream(dir / "bad.json") << "{\n  \"objects\": [\n    {\"name\": }\n  ]\n}\n";
    struct Case {
        std::filesystem::path file;
        std::string expected;
    };
    const Case cases[] = {
        {dir / "missing.json", "cannot read the file"},
        {dir / "bad.json", "line 3, column"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file.string());
        try {
            content::SceneLoader::FromFile(c.file, probe::Registry());
            ADD_FAILURE() << "loaded";
        } catch (const content::LoadError& e) {
            std::string message = e.what();
            EXPECT_EQ(message.rfind(c.file.string() + ": ", 0), 0u) << message;
            EXPECT_NE(message.find(c.expected), std::string::npos) << message;
        }
    }
}

// Parents wake before their children, and a root's whole subtree before the next root, giving A,
// A1, B. The inactive object is missing from that list although it was built, and its turn comes
// when it is switched on.
TEST(SceneLoader, WakesInHierarchyOrderAndLeavesInactiveObjectsAsleep) {
    LoaderProbe::Awakes().clear();
    Loaded s(R"({"objects": [
      {"name": "A", "components": [{"type": "LoaderProbe"}],
       "children": [{"name": "A1", "components": [{"type": "LoaderProbe"}]},
                    {"name": "Asleep", "active": false, "components": [{"type": "LoaderProbe"}]}]},
      {"name": "B", "components": [{"type": "LoaderProbe"}]}]})");
    EXPECT_EQ(LoaderProbe::Awakes(), (std::vector<std::string>{"A", "A1", "B"}));
    s.Find("/A/Asleep")->SetActive(true);
    // No frame is run in between, so waking has to happen within SetActive itself.
    EXPECT_EQ(LoaderProbe::Awakes().back(), "Asleep");
}

// The prefab mixes paths that must differ from copy to copy with one that must not. Relative paths
// are resolved inside the new copy, whereas "/Target" starts at the scene root and gives both
// copies the same object.
TEST(SceneLoader, PrefabCopiesResolveInsideThemselvesAndStayIndependent) {
    Loaded s(
        R"({"objects": [{"name": "Spawner", "components": [{"type": "LoaderProbe", "prefab": "@Platform"}]},
                            {"name": "Target"}],
      "prefabs": {"Platform": {"name": "Platform", "components": [{"type": "LoaderProbe", "count": 1,
          "target": "Top/Flag", "_peer": "Top", "targets": ["/Target", "."], "prefab": "@Marker"}],
        "children": [{"name": "Top", "components": [{"type": "LoaderProbe", "target": ".."}],
                      "children": [{"name": "Flag"}]}]},
        "Marker": {"name": "Marker"}}})");
    // The prefab is taken from a loaded component's field, and Platform itself has no instance in
    // the scene until the calls below.
    platform::Prefab prefab = s.Probe("/Spawner")->prefab;
    platform::Scene& scene = s.game.scene();
    platform::SceneObject* one = prefab.Instantiate(scene, {0, 0, 10});
    platform::SceneObject* two = prefab.Instantiate(scene, {0, 0, 20});
    ASSERT_NE(one, two);
    for (platform::SceneObject* copy : {one, two}) {
        auto* p = copy->GetComponent<LoaderProbe>();
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->target.get(), copy->FindPath("Top/Flag"));
        EXPECT_EQ(p->peer.get(), copy->FindChild("Top")->GetComponent<LoaderProbe>());
        EXPECT_EQ(p->targets[0].get(), s.Find("/Target")) << "absolute paths reach the scene";
        EXPECT_EQ(p->targets[1].get(), copy);
        EXPECT_EQ(copy->FindChild("Top")->GetComponent<LoaderProbe>()->target.get(), copy);
        // A prefab may refer to another prefab, and the reference is still filled in on copies
        // made after the load.
        EXPECT_EQ(p->prefab.name(), "Marker");
    }
    // Writing to one copy after both exist shows that they share no component state: the other
    // keeps the prefab's count of 1.
    one->GetComponent<LoaderProbe>()->count = 5;
    EXPECT_EQ(two->GetComponent<LoaderProbe>()->count, 1);
    EXPECT_EQ(one->position(), glm::vec3(0, 0, 10));
    EXPECT_EQ(two->position(), glm::vec3(0, 0, 20));
}

TEST(SceneLoader, CopiesAndReloadsBuildFromMemoryNotTheFile) {
    support::TempFolder dir("memory");
    auto file = dir / "scene.json";
    std::ofstream(file) << R"({"objects": [{"name": "Holder", "components": [{"type": "LoaderProbe",
        "prefab": "@Copy"}]}], "prefabs": {"Copy": {"name": "Copy"}}})";
    support::GameTestContext game;
    content::SceneLoader::FromFile(file, probe::Registry()).LoadInto(game.engine());
    std::filesystem::remove(file);

    platform::Prefab prefab = game.scene().Find("/Holder")->GetComponent<LoaderProbe>()->prefab;
    EXPECT_NE(prefab.Instantiate(game.scene(), {0, 0, 0}), nullptr);
    game.engine().LoadScene();
    game.Frames(1);
    EXPECT_EQ(game.engine().sceneLoads(), 2);
    ASSERT_NE(game.scene().Find("/Holder"), nullptr);
    EXPECT_EQ(game.scene().Find("/Copy"), nullptr) << "the copy died with the old scene";
}

TEST(SceneLoader, ButtonsCallTheOperationOnTheSingleInstanceFoundAtTheTap) {
    Loaded s(R"({"objects": [
      {"name": "Play", "components": [{"type": "Button", "onClick": ["LoaderProbe.Poke", "LoaderProbe.Poke"]}]},
      {"name": "Hidden", "active": false, "components": [{"type": "LoaderProbe"}]},
      {"name": "Target", "components": [{"type": "LoaderProbe"}]}]})");
    auto* button = s.Find("/Play")->GetComponent<platform::Button>();
    button->Click();
    EXPECT_EQ(s.Probe("/Target")->pokes, 2) << "the active instance, once per entry";
    EXPECT_EQ(s.Probe("/Hidden")->pokes, 0);

    s.game.scene().DestroyImmediate(s.Find("/Target"));
    button->Click();
    EXPECT_EQ(s.Probe("/Hidden")->pokes, 2) << "with no active one, the inactive one answers";

    s.game.scene().DestroyImmediate(s.Find("/Hidden"));
    s.game.ExpectErrorLog("onClick LoaderProbe.Poke: there is no LoaderProbe in the scene");
    button->Click();
    ASSERT_FALSE(s.game.Errors().empty());
    EXPECT_NE(s.game.Errors().back().find("there is no LoaderProbe"), std::string::npos)
        << s.game.Errors().back();
}

TEST(SceneLoader, StampsTheStartUpRankOfEachType) {
    Loaded s(R"({"objects": [{"name": "A", "components": [{"type": "LoaderProbe"},
                                                          {"type": "GolfStickDataHolder"}]}]})");
    // The holder has no sticks here (a game's scene authors three), so its Awake fails.
    s.game.ExpectErrorLog("GolfStickDataHolder on /A (Awake)");
    auto* holder = s.Find("/A")->components()[1].get();
    EXPECT_LT(holder->startOrder, s.Probe("/A")->startOrder);
}

// Exercises the path reader one part at a time. The probe sits on A, so relative paths start
// there, and B with its child C is what they aim for.
TEST(SceneLoader, PathsReadPartByPart) {
    struct Case {
        const char* path;
        const char* lands;  // the object it names, or null for an error
        const char* why;    // part of the error
    };
    // "./../B/./C" reads as stay on A, up to the root, down to B, stay, down to C. Passing through
    // the root is fine, but ending there is an error because the root is not an object one can
    // refer to. An empty part is refused between two slashes, though not after a final one. For
    // "/B/C/D/E" the error names D, the first part that is missing, and how far the path got.
    const Case cases[] = {
        {"/B/C", "/B/C", ""},
        {"/B/C/", "/B/C", ""},  // a slash at the end names nothing more
        {"./../B/./C", "/B/C", ""},
        {"..", nullptr, "the path names the scene root"},
        {"/", nullptr, "the path names the scene root"},
        {"/B//C", nullptr, "an empty name in the path"},
        {"//B", nullptr, "an empty name in the path"},
        {"/B/Nope", nullptr, "no object named \"Nope\" under /B"},
        {"/B/C/D/E", nullptr, "no object named \"D\" under /B/C"},
    };
    for (const Case& c : cases) {
        std::string json = R"({"objects": [{"name": "A", "components": [{"type": "LoaderProbe",
            "target": ")" + std::string(c.path) +
                           R"("}]}, {"name": "B", "children": [{"name": "C"}]}]})";
        // Paths that land need a live scene to compare pointers in; the others are judged by the
        // error text alone, without its place.
        if (c.lands) {
            Loaded s(json);
            LoaderProbe* probe = s.Probe("/A");
            ASSERT_NE(probe, nullptr) << c.path;
            EXPECT_EQ(probe->target.get(), s.Find(c.lands)) << c.path;
        } else {
            std::string message = LoadErrorOf(json);
            EXPECT_NE(message.find(c.why), std::string::npos) << c.path << ": " << message;
        }
    }
}

}  // namespace
}  // namespace scene_loader_test
