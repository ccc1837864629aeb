/*
 * Generates deeply nested documents as text and feeds them to SceneManager and parseJson, to check
 * two separate limits: Transform::maxDepth for objects and 1000 levels for the JSON itself.
 * nestedObject makes the text, and nestedPath the place an error should name for the same number
 * of levels. The fixture's tests write their files to a temporary folder before loading them; the
 * last two tests parse strings directly.
 */
#include "SceneFixture.hpp"
#include "platform/scene/JsonFile.hpp"
#include "support/TempDir.hpp"

#include <filesystem>
#include <fstream>

namespace hb::test {
namespace {

// An object nested `levels` deep: {"name": "level 1", "children": [{"name": "level 2", ...}]}.
std::string nestedObject(int levels, const std::string& innermost = "{\"name\": \"level N\"}") {
    std::string text;
    // Starts at 1 because innermost is itself the last level: for levels = 3, "level 1" and "level
    // 2" are opened around it, and the second loop closes those two.
    for (int level = 1; level < levels; ++level) {
        text += "{\"name\": \"level " + std::to_string(level) + "\", \"children\": [";
    }
    text += innermost;
    for (int level = 1; level < levels; ++level) {
        text += "]}";
    }
    return text;
}

// The first level is start itself, so ("objects[0]", 3) gives
// "objects[0].children[0].children[0]".
std::string nestedPath(const std::string& start, int levels) {
    std::string path = start;
    for (int level = 1; level < levels; ++level) {
        path += ".children[0]";
    }
    return path;
}

// Scenes and resources written by the test, beside the fixtures' project settings.
class DeepNesting : public ::testing::Test {
protected:
    DeepNesting() {
        std::filesystem::create_directories(root / "scenes");
        std::filesystem::create_directories(root / "resources");
        std::filesystem::copy_file(fixtures + "/ProjectSettings.json", root / "ProjectSettings.json");
        Log::clearHistory();
    }

    // The temporary stream is closed at the end of the statement, so the text is in the file
    // before a load reads it.
    void write(const std::string& file, const std::string& text) const { std::ofstream(root / file) << text; }
    static std::string lastError() { return Log::history().empty() ? "" : Log::history().back().text; }

    // Must be declared before root: members are initialised in this order, and root refers to the
    // path inside scratch.
    const TempDir scratch;
    const std::filesystem::path& root = scratch.path();
    World world;
    // Declared after world and therefore destroyed before it, so the manager does not outlive the
    // World it was given.
    std::unique_ptr<SceneManager> scenes;
    SceneManager& manager() {
        if (!scenes) {
            scenes = std::make_unique<SceneManager>(world, root);
        }
        return *scenes;
    }
};

TEST_F(DeepNesting, ObjectsNestUpToTheLimit) {
    write("scenes/Deepest.json", "{\"objects\": [" + nestedObject(Transform::maxDepth) + "]}");
    ASSERT_NE(manager().loadSceneNow("Deepest"), nullptr) << lastError();
    GameObject* innermost = world.find("level N");
    ASSERT_NE(innermost, nullptr);
    // A root object has depth 1, so the innermost of maxDepth nested objects has exactly maxDepth.
    EXPECT_EQ(innermost->transform().depth(), Transform::maxDepth);
}

TEST_F(DeepNesting, OneLevelMoreIsALocatedError) {
    write("scenes/TooDeep.json", "{\"objects\": [" + nestedObject(Transform::maxDepth + 1) + "]}");
    EXPECT_EQ(manager().loadSceneNow("TooDeep"), nullptr);
    // The place named is the first object beyond the limit. The message holds 256 as plain text,
    // so a change of Transform::maxDepth has to be carried over here.
    EXPECT_EQ(lastError(), (root / "scenes/TooDeep.json").generic_string() + ": " +
                               nestedPath("objects[0]", Transform::maxDepth + 1) +
                               ": objects nest more than 256 levels deep");
    EXPECT_TRUE(world.allObjects().empty());
}

TEST_F(DeepNesting, AnInstanceCountsWithTheLevelsOfItsResource) {
    // The instance's own object is the first of Tower's 200 levels. With a limit of 256, Fits has
    // 57 levels of which the last is the instance, and 56 + 200 = 256 just fits; TooHigh has one
    // more and reaches 257.
    write("resources/Tower.json", "{\"object\": " + nestedObject(200) + "}");
    write("scenes/Fits.json",
          "{\"objects\": [" + nestedObject(Transform::maxDepth - 199, "{\"instance\": \"Tower\"}") + "]}");
    write("scenes/TooHigh.json",
          "{\"objects\": [" + nestedObject(Transform::maxDepth - 198, "{\"instance\": \"Tower\"}") + "]}");
    ASSERT_NE(manager().loadSceneNow("Fits"), nullptr) << lastError();
    EXPECT_EQ(world.find("level N")->transform().depth(), Transform::maxDepth);
    EXPECT_EQ(manager().loadSceneNow("TooHigh"), nullptr);
    EXPECT_EQ(lastError(), (root / "scenes/TooHigh.json").generic_string() + ": " +
                               nestedPath("objects[0]", Transform::maxDepth - 198) +
                               ".instance: objects nest more than 256 levels deep");
}

TEST_F(DeepNesting, TwentyThousandLevelsAreRefusedBeforeTheyAreBuilt) {
    write("scenes/Abyss.json", "{\"objects\": [" + nestedObject(20000) + "]}");
    write("resources/Abyss.json", "{\"object\": " + nestedObject(20000) + "}");
    EXPECT_EQ(manager().loadSceneNow("Abyss"), nullptr);
    // A line and column instead of a place like objects[0] shows that the text was turned down by
    // the JSON reading, before the limit on objects came into play.
    EXPECT_NE(lastError().find("Abyss.json: line 1, column "), std::string::npos) << lastError();
    EXPECT_NE(lastError().find(": nested deeper than 1000 levels"), std::string::npos) << lastError();
    EXPECT_EQ(manager().resources().load("Abyss"), nullptr);
    EXPECT_NE(lastError().find(": nested deeper than 1000 levels"), std::string::npos) << lastError();
    EXPECT_TRUE(world.allObjects().empty());
}

TEST(JsonText, NestingIsCountedOutsideStringsOnly) {
    std::string error;
    const std::string brackets(5000, '[');
    EXPECT_TRUE(parseJson("{\"text\": \"" + brackets + "\"}", "t.json", error).has_value()) << error;
    // The 5000 brackets above sit in a string and add no depth. Here they open levels, and with
    // the extra "[" in front the first one too many is the 1001st character.
    EXPECT_FALSE(parseJson("[" + brackets, "t.json", error).has_value());
    EXPECT_EQ(error, "t.json: line 1, column 1001: nested deeper than 1000 levels");
}

TEST(JsonText, NumbersOutsideDoubleRangeAreLocated) {
    struct Case {
        std::string text;
        std::string error; // empty: it parses
    };
    // Only numbers too large for a double are errors: 1e-400 is too small and still parses, and
    // the quoted "1e400" is text. The second case gives column 3 because two spaces precede the
    // number on its line.
    const Case cases[] = {
        {"[1e400]", "t.json: line 1, column 2: the number 1e400 is outside the range of a double"},
        {"{\"a\":\n  -1.5E+309}",
         "t.json: line 2, column 3: the number -1.5E+309 is outside the range of a double"},
        {"[1e-400, 1.7e308, \"1e400\"]", ""},
    };
    for (const Case& c : cases) {
        std::string error;
        const bool parsed = parseJson(c.text, "t.json", error).has_value();
        EXPECT_EQ(parsed, c.error.empty()) << c.text;
        EXPECT_EQ(error, c.error) << c.text;
    }
}

} // namespace
} // namespace hb::test
