/*
 * Checks what the game's window remembers between runs, first on hand-written stored values and
 * then through whole processes. The first test fills an in-memory store with integers and compares
 * the settings recalled from it. The second starts the game program several times on one data
 * folder, so what one run stores is what the next one opens with. It judges each run by the size
 * of its screenshot and by the store section of its report. The order of those runs matters, since
 * later expectations rest on the size and mode left by earlier ones.
 */
#include "app/WindowMemory.hpp"

#include "app/ShellCommand.hpp"
#include "platform/render/Image.hpp"
#include "platform/store/PreferenceStore.hpp"
#include "support/TempDir.hpp"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace hb::test {
namespace {

namespace fs = std::filesystem;

TEST(WindowMemory, StoredValuesNoWindowCouldHaveAreIgnored) {
    struct Case {
        const char* label;
        std::vector<std::pair<const char*, int>> stored;
        glm::ivec2 size;
        std::optional<glm::ivec2> position;
        bool fullscreen;
    };
    // Width and height stand or fall together: 900 by 1 << 30 gives 1280 by 720, not 900 by 720. A
    // negative x such as -1800 is valid, as a desktop can reach left of the main screen.
    const std::vector<Case> cases = {
        {"nothing stored", {}, {1280, 720}, std::nullopt, false},
        {"a window of the last run",
         {{"window_width", 900},
          {"window_height", 500},
          {"window_x", -1800},
          {"window_y", 40},
          {"window_fullscreen", 3}},
         {900, 500},
         glm::ivec2(-1800, 40),
         true},
        {"a size too small to use",
         {{"window_width", 5}, {"window_height", 500}},
         {1280, 720},
         std::nullopt,
         false},
        {"a size beyond any screen",
         {{"window_width", 900}, {"window_height", 1 << 30}},
         {1280, 720},
         std::nullopt,
         false},
        {"half a position", {{"window_x", 10}}, {1280, 720}, std::nullopt, false},
        {"a position beyond any desktop",
         {{"window_x", 1 << 28}, {"window_y", 0}},
         {1280, 720},
         std::nullopt,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // A new store for each case keeps values from leaking: with a shared one, "half a
        // position" would find the window_y of 40 from the second case and count as whole.
        auto store = PreferenceStore::openInMemory();
        for (const auto& [key, value] : c.stored) {
            store->setInt(key, value);
        }
        const Window::Settings settings = app::windowMemory::recall(*store, Window::Settings{});
        EXPECT_EQ(settings.size, c.size);
        EXPECT_EQ(settings.position, c.position);
        EXPECT_EQ(settings.fullscreen, c.fullscreen);
    }
}

// Runs in a window (on the offscreen video driver) one after the other on one data folder: each opens
// as the one before closed, unless its flags say otherwise.
TEST(WindowMemory, TheWindowOpensAsTheLastRunLeftIt) {
    const TempDir temp;
    const fs::path dir = temp.path();
    const fs::path picture = dir / "shot.png";
    // A picture of the second frame, then the end, however long a frame takes on a busy machine.
    std::ofstream(dir / "shot.json") << R"({"steps": [{"at": 0, "screenshot": ")" << picture.string()
                                     << R"("}, {"at": 0, "quit": true}]})";
    const auto run = [&](const std::string& flags) {
        // Without this, a run that saved no picture would be judged by the one before; now it
        // yields a size of 0 by 0.
        fs::remove(picture);
        const CommandRun game =
            runCommand(std::string(HB_HAULBOUND) + " --level 0 --script " + (dir / "shot.json").string() +
                       " --data-dir " + (dir / "data").string() + " --report " + (dir / "r.json").string() +
                       " " + flags);
        EXPECT_EQ(game.exitCode, 0) << game.output;
        std::ifstream in(dir / "r.json");
        // With exceptions off, a missing or broken report parses to a discarded value, which the
        // is_object check below turns down.
        const nlohmann::json report = nlohmann::json::parse(in, nullptr, false);
        const std::optional<Image> shot = Image::load(picture.string());
        return std::make_pair(shot ? glm::ivec2(shot->width(), shot->height()) : glm::ivec2(0),
                              report.is_object() ? report["store"] : nlohmann::json());
    };

    const auto [sized, afterSized] = run("--size 400x300");
    EXPECT_EQ(sized, glm::ivec2(400, 300));
    EXPECT_EQ(afterSized["window_width"], 400);
    EXPECT_EQ(afterSized["window_fullscreen"], 0);

    // The screen's size is not known here, so the picture only has to differ from 400 by 300.
    const auto [full, afterFull] = run("--fullscreen");
    EXPECT_NE(full, glm::ivec2(400, 300)) << "the whole screen";
    EXPECT_EQ(afterFull["window_fullscreen"], 3);
    EXPECT_EQ(afterFull["window_width"], 400) << "the size to go back to stays";
    EXPECT_EQ(afterFull["window_x"], afterSized["window_x"]);

    // No flags, so only the stored mode can make this run fullscreen.
    const auto [stillFull, afterStillFull] = run("");
    EXPECT_EQ(stillFull, full) << "fullscreen, as the last run left it";

    // No size is given: 400 by 300 has to come from the store, through two fullscreen runs.
    const auto [windowed, afterWindowed] = run("--windowed");
    EXPECT_EQ(windowed, glm::ivec2(400, 300));
    EXPECT_EQ(afterWindowed["window_fullscreen"], 0);

    // The size differs from the stored one on purpose, so a headless run that saved its own would
    // show as 640 instead of 400.
    const auto [headless, afterHeadless] = run("--headless --size 640x360");
    EXPECT_EQ(headless, glm::ivec2(640, 360)) << "a headless picture has the size asked for";
    EXPECT_EQ(afterHeadless["window_width"], 400) << "and changes nothing a window remembers";
}

} // namespace
} // namespace hb::test
