/*
 * Runs the game program twice with the same level, size and screenshot time, once plainly and once
 * with --gles, and compares the two pictures pixel by pixel. The shoot lambda turns a name and
 * flags into a loaded picture, and compare reduces two pictures to a mean difference and a share
 * of clearly different pixels. The sizes must be checked before comparing, because compare walks
 * the first picture's size only.
 */
#include "app/ShellCommand.hpp"
#include "platform/render/Image.hpp"
#include "support/TempDir.hpp"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

namespace hb::test {
namespace {

namespace fs = std::filesystem;

struct Difference {
    double mean = 0.0;        // of every channel, 0..255
    double shareOver16 = 0.0; // of the pixels, whose largest channel difference is above 16
};

Difference compare(const Image& a, const Image& b) {
    Difference result;
    long over = 0;
    double sum = 0.0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            // Signed integers keep the subtraction from wrapping: 10 - 12 gives -2, then 2. Alpha
            // is left out of both figures. With two pixels, one equal and one off by (20, 4, 0),
            // the sum is 24, the mean 24 / 6 = 4 and the share 0.5, as 20 is above 16.
            const glm::ivec4 d = glm::abs(glm::ivec4(a.pixel(x, y)) - glm::ivec4(b.pixel(x, y)));
            sum += d.x + d.y + d.z;
            over += std::max({d.x, d.y, d.z}) > 16 ? 1 : 0;
        }
    }
    const double pixels = static_cast<double>(a.width()) * a.height();
    result.mean = sum / (pixels * 3.0);
    result.shareOver16 = static_cast<double>(over) / pixels;
    return result;
}

// The renderer keeps to what phones have: the level start drawn on OpenGL ES 3.0 shows the same scene
// as on desktop OpenGL, up to rounding.
TEST(GlesPicture, TheLevelStartOnOpenGlEsMatchesTheDesktopPicture) {
    const TempDir temp;
    const fs::path dir = temp.path();
    // Each name gets its own data folder, so neither run starts from what the other stored. The
    // checks inside are EXPECT because ASSERT cannot be used in a function that returns a value; a
    // picture that did not load is caught after both runs.
    const auto shoot = [&](const std::string& name, const std::string& flags) {
        const fs::path picture = dir / (name + ".png");
        const CommandRun run =
            runCommand(std::string(HB_HAULBOUND) + " --headless --level 0 --max-seconds 2 --size 640x360" +
                       " --screenshot " + picture.string() + " --at 1 --data-dir " + (dir / name).string() +
                       " " + flags);
        EXPECT_EQ(run.exitCode, 0) << run.output;
        EXPECT_EQ(run.output.find("error"), std::string::npos) << run.output;
        return Image::load(picture.string());
    };
    const std::optional<Image> desktop = shoot("desktop", "");
    const std::optional<Image> gles = shoot("gles", "--gles");
    ASSERT_TRUE(desktop && gles);
    ASSERT_EQ(desktop->width(), gles->width());
    ASSERT_EQ(desktop->height(), gles->height());
    const Difference difference = compare(*desktop, *gles);
    RecordProperty("meanDifference", std::to_string(difference.mean));
    std::printf(
        "OpenGL ES against desktop OpenGL: mean difference %.3f of 255, %.3f %% of pixels off by more "
        "than 16\n",
        difference.mean, difference.shareOver16 * 100.0);
    // The two limits catch different faults: a whole picture off by 10 fails the mean with a share
    // of 0, while 1 % of the pixels off by 60 gives a mean of 0.6 and fails only the share.
    EXPECT_LT(difference.mean, 1.0);
    EXPECT_LT(difference.shareOver16, 0.005);
}

} // namespace
} // namespace hb::test
