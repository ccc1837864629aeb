/*
 * Loads broken scene files and unusable names through the fixture's SceneManager and compares the
 * logged errors with the full expected text. Two tables drive parameterised tests, one for faults
 * in a file's content and one for scene names that are refused or missing; a last test does the
 * same for resource paths. The scene tests also check that a failed load leaves nothing behind in
 * the world or the list of scenes.
 */
#include "SceneFixture.hpp"

namespace hb::test {
namespace {

// scene is both the file's name without .json and the suffix of the test's name, so it may hold
// only letters, digits and underscores and must be unique in the table.
struct ErrorCase {
    const char* scene;
    std::string message; // after "<fixtures>/scenes/<scene>.json: "
};
void PrintTo(const ErrorCase& c, std::ostream* os) {
    *os << c.scene;
}

// Has to stand above errorCases: objects in one file are initialised in the order of their
// definition, and the table builds messages from this string.
const std::string resources = fixtures + "/resources";

// Places count from zero: objects[1].children[0].components[0] is the first component of the first
// child of the second object. An error inside a resource is chained: the place of the instance in
// the scene, then the resource file and the place within it.
const ErrorCase errorCases[] = {
    {"BadJson", "line 3, column 18: broken JSON"},
    {"BadUnknownType", "objects[0].components[0].type: unknown component type \"Nope\""},
    {"BadUnknownField", "objects[1].children[0].components[0].motorPowr: unknown field of Sample"},
    {"BadNumber", "objects[0].components[0].power: expected a number"},
    {"BadWholeNumber", "objects[0].components[0].count: expected a whole number"},
    {"BadRange", "objects[0].components[0].power: expected a number from 0 to 5000"},
    {"BadBool", "objects[0].components[0].flag: expected true or false"},
    {"BadEnum", "objects[0].components[0].mood: expected one of Calm, Busy, Stormy"},
    {"BadVector", "objects[0].components[0].offset: expected [x, y, z]"},
    {"BadColour", "objects[0].components[0].tint: expected a colour [r, g, b] or [r, g, b, a]"},
    {"BadListElement", "objects[0].components[0].gears[1]: expected a number"},
    {"BadRecordField", "objects[0].components[0].tasks[1].titel: unknown field"},
    {"BadReference", "objects[0].components[0].target: no object with id \"ghost\""},
    {"BadReferenceChild", "objects[0].components[0].pivot: \"root\" has no child \"Nope\""},
    {"BadReferenceComponent", "objects[0].components[0].marker: \"root\" has no Marker component"},
    {"BadReferenceForm", "objects[0].components[0].pivot: expected null or {\"ref\": \"id\"}"},
    {"BadResource", "objects[0].components[0].prefab: resource \"Cargo/Nothing\": no file " + resources +
                        "/Cargo/Nothing.json"},
    {"BadInstancePath",
     "objects[0].instance: resource \"../scenes/Nested\": not a name of a file in " + resources + "/"},
    {"BadInstanceContent",
     "objects[0].instance: " + resources +
         "/Broken/Unknown.json: object.components[0].type: unknown component type \"Nope\""},
    {"BadInstanceLoop", "objects[0].instance: " + resources + "/Loop.json: object.children[0].instance: " +
                            resources + "/Loop.json: the resource contains an instance of itself"},
    {"BadOverride", "objects[0].overrides[0].type: \"Crate\" has no Sample component"},
    {"BadAsset",
     "objects[0].components[0].sound: no asset file \"sounds/missing.wav\" under " + fixtures + "/"},
    {"BadTag", "objects[0].tag: unknown tag \"Enemy\""},
    {"BadLayer", "objects[0].layer: unknown layer \"Sky\""},
    {"BadKey", "objects[0].colour: unknown key"},
    {"BadTopLevelKey", "objectz: unknown key"},
    {"BadDuplicateId", "objects[1].id: id \"a\" is used twice"},
    {"BadHugeNumber", "line 7, column 17: the number 1e400 is outside the range of a double"},
    {"BadFloatRange",
     "objects[0].components[0].gears[1]: expected a number from -3.4028235e+38 to 3.4028235e+38"},
    {"BadIntRange",
     "objects[0].components[0].number: expected a whole number from -2147483648 to 2147483647"},
    {"BadVectorRange", "objects[0].components[0].offset: expected [x, y, z]"},
};

// Uses WithParamInterface rather than TestWithParam, because SceneFixture already brings the
// ::testing::Test base and a second one would make it ambiguous.
class DataErrors : public SceneFixture, public ::testing::WithParamInterface<ErrorCase> {};

TEST_P(DataErrors, FailWithOneLineNamingFileAndPlace) {
    const ErrorCase& c = GetParam();
    const std::size_t objectsBefore = world.allObjects().size();
    EXPECT_EQ(scenes.loadSceneNow(c.scene), nullptr);
    // Comparing the whole list demands exactly one error; a follow-up message for the same fault
    // would fail the test as well.
    EXPECT_EQ(errors(), (std::vector<std::string>{fixtures + "/scenes/" + c.scene + ".json: " + c.message}));
    EXPECT_EQ(world.allObjects().size(), objectsBefore) << "nothing of the file is left in the world";
    EXPECT_EQ(scenes.sceneByName(c.scene), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Table, DataErrors, ::testing::ValuesIn(errorCases),
                         [](const auto& info) { return std::string(info.param.scene); });

// The test's suffix is made from label, because name holds slashes, dots or nothing at all, which
// GoogleTest does not take in a test name.
struct NameCase {
    const char* label;
    std::string name;
    std::string message;
};
void PrintTo(const NameCase& c, std::ostream* os) {
    *os << '"' << c.name << '"';
}

const std::string scenesFolder = fixtures + "/scenes";

// The first five names are refused for their form. The last is well formed and fails only for want
// of a file, so it gets the other message.
const NameCase sceneNameCases[] = {
    {"ParentFolder", "../scenes/Nested",
     "scene \"../scenes/Nested\": not a name of a file in " + scenesFolder + "/"},
    {"Absolute", "/etc/passwd", "scene \"/etc/passwd\": not a name of a file in " + scenesFolder + "/"},
    {"SubFolder", "sub/Nested", "scene \"sub/Nested\": not a name of a file in " + scenesFolder + "/"},
    {"Backslash", "..\\Nested", "scene \"..\\Nested\": not a name of a file in " + scenesFolder + "/"},
    {"Empty", "", "scene \"\": not a name of a file in " + scenesFolder + "/"},
    {"Missing", "Missing", "scene \"Missing\": no file " + scenesFolder + "/Missing.json"},
};

class SceneNames : public SceneFixture, public ::testing::WithParamInterface<NameCase> {};

TEST_P(SceneNames, OutsideTheFolderOrMissingLoadNothing) {
    const NameCase& c = GetParam();
    EXPECT_FALSE(scenes.loadScene(c.name));
    EXPECT_EQ(scenes.loadSceneAsync(c.name), nullptr);
    EXPECT_EQ(scenes.loadSceneNow(c.name), nullptr);
    // One message for each of the three calls above: a call that failed silently or reported twice
    // would change the count.
    EXPECT_EQ(errors(), (std::vector<std::string>(3, c.message)));
    // A frame is run before counting, so that a load merely put off until the next frame would
    // show up in sceneCount.
    world.frame(0.02f);
    EXPECT_EQ(scenes.sceneCount(), 1) << "only the starting scene";
}

INSTANTIATE_TEST_SUITE_P(Table, SceneNames, ::testing::ValuesIn(sceneNameCases),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(SceneFixture, ResourcePathsStayInTheirFolder) {
    struct Case {
        std::string path;
        bool loads;
    };
    // Unlike scene names, resource paths may contain subfolders. "Trucks/../Trucks/Test Truck"
    // would end at a file that loads, yet is refused for its form.
    const Case cases[] = {
        {"Trucks/Test Truck", true},   {"Cargo/Crate", true},         {"Trucks/../Trucks/Test Truck", false},
        {"/Trucks/Test Truck", false}, {"Trucks//Test Truck", false}, {"Trucks\\Test Truck", false},
        {"../scenes/Nested", false},   {"Trucks/Nothing", false},     {"Trucks/Test Truck/", false},
    };
    for (const Case& c : cases) {
        // Cleared for each case, so that the count below belongs to this load alone.
        Log::clearHistory();
        EXPECT_EQ(scenes.resources().load(c.path) != nullptr, c.loads) << c.path;
        EXPECT_EQ(errors().size(), c.loads ? 0u : 1u) << c.path;
    }
}

} // namespace
} // namespace hb::test
