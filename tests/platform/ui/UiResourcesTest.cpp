/*
 * Checks that a sprite lookup reads a picture from the asset folder once, and that a name it
 * cannot serve gives a null pointer. The log history is shared by the whole process, so it is
 * cleared before each stretch in which errors are counted.
 */
#include "platform/ui/UiResources.hpp"

#include "platform/core/Log.hpp"

#include <gtest/gtest.h>

namespace hb::ui {
namespace {

std::size_t errorsLogged() {
    std::size_t count = 0;
    for (const LogEntry& entry : Log::history()) {
        count += entry.level == LogLevel::Error ? 1 : 0;
    }
    return count;
}

TEST(UiResources, SpritesLoadOnceAndBadNamesAreErrorsOnce) {
    Log::clearHistory();
    UiResources resources("assets");
    const TextureSource* advert = resources.sprite("textures/house_advert.png");
    ASSERT_NE(advert, nullptr);
    EXPECT_GT(advert->width(), 0);
    EXPECT_EQ(resources.sprite("textures/house_advert.png"), advert) << "read once";
    EXPECT_EQ(errorsLogged(), 0u);

    struct Case {
        const char* name;
        const char* why;
    };
    const std::vector<Case> cases = {
        {"ui/no-such-picture.png", "missing file"},
        {"../CMakeLists.txt", "leaves the asset folder"},
        {"/etc/passwd", "absolute"},
        {"fonts/DejaVu-LICENSE.txt", "no picture"},
    };
    for (const Case& c : cases) {
        Log::clearHistory();
        EXPECT_EQ(resources.sprite(c.name), nullptr) << c.why;
        // The second request fails again without a second error: the count below covers both calls
        // on the same resources object.
        EXPECT_EQ(resources.sprite(c.name), nullptr) << c.why;
        EXPECT_EQ(errorsLogged(), 1u) << c.why << ": logged once";
    }
    Log::clearHistory();
}

} // namespace
} // namespace hb::ui
