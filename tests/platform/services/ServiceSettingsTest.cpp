/*
 * Loads settings from JSON files and checks both the values and how many errors the load logged.
 * loadText writes the text into a folder of the test's own and loads it from there, and errors()
 * counts the Error entries in the log history. That history is shared by everything that logs, so
 * it has to be cleared before each load whose errors are counted.
 */
#include "platform/services/ServiceSettings.hpp"

#include "platform/core/Log.hpp"
#include "support/TempDir.hpp"

#include <fstream>
#include <gtest/gtest.h>

namespace hb {
namespace {

class ServiceSettingsTest : public testing::Test {
protected:
    void SetUp() override { Log::clearHistory(); }

    ServiceSettings loadText(const std::string& text) {
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before load opens it.
        std::ofstream(file) << text;
        return ServiceSettings::load(file);
    }

    std::size_t errors() const {
        std::size_t count = 0;
        for (const LogEntry& entry : Log::history()) {
            count += entry.level == LogLevel::Error ? 1 : 0;
        }
        return count;
    }

    TempDir folder;
    // Members are initialized in the order they are declared, so folder must stay above file.
    std::filesystem::path file = folder.path() / "services.json";
};

TEST_F(ServiceSettingsTest, TheGamesOwnSettings) {
    // This path is relative, so the test has to run from the folder that holds assets.
    const ServiceSettings settings = ServiceSettings::load("assets/services.json");
    EXPECT_EQ(errors(), 0u);
    EXPECT_TRUE(settings.advertsEnabled);
    EXPECT_EQ(settings.houseAdvertPicture, std::filesystem::path("assets/textures/house_advert.png"));
    EXPECT_EQ(settings.rateUrl(), "market://details?id=com.haulbound.game");
}

TEST_F(ServiceSettingsTest, EntriesAreReadRelativeToTheFile) {
    const ServiceSettings settings = loadText(
        R"({"houseAdvert": {"enabled": false, "picture": "pictures/ad.png"},
            "rating": {"storePage": "https://store.example/details", "packageId": "org.example.trucks"}})");
    EXPECT_EQ(errors(), 0u);
    EXPECT_FALSE(settings.advertsEnabled);
    EXPECT_EQ(settings.houseAdvertPicture, folder.path() / "pictures/ad.png");
    EXPECT_EQ(settings.rateUrl(), "https://store.example/details?id=org.example.trucks");
}

TEST_F(ServiceSettingsTest, BadSettingsAreReportedAndReadAsEmpty) {
    struct Case {
        const char* what;
        const char* text;
        std::size_t errors;
    };
    // Text that is not a JSON object gives one error for the whole file, while an object gives one
    // for each unusable entry: {} lacks enabled, picture, storePage and packageId, hence 4.
    const Case cases[] = {
        {"not JSON", "{houseAdvert", 1},
        {"not an object", "[1, 2]", 1},
        {"everything missing", "{}", 4},
        {"wrong kinds", R"({"houseAdvert": {"enabled": "yes", "picture": 3},
                            "rating": {"storePage": null, "packageId": ["a"]}})",
         4},
        {"a picture outside the folder", R"({"houseAdvert": {"enabled": true, "picture": "../../etc/passwd"},
                                             "rating": {"storePage": "s", "packageId": ""}})",
         1},
        {"an absolute picture", R"({"houseAdvert": {"enabled": true, "picture": "/etc/passwd"},
                                    "rating": {"storePage": "s", "packageId": ""}})",
         1},
    };
    for (const Case& c : cases) {
        // SetUp clears only once per test, and these cases share one test.
        Log::clearHistory();
        const ServiceSettings settings = loadText(c.text);
        EXPECT_EQ(errors(), c.errors) << c.what;
        EXPECT_TRUE(settings.houseAdvertPicture.empty()) << c.what;
        EXPECT_EQ(settings.rateUrl(), "") << c.what;
    }
}

TEST_F(ServiceSettingsTest, AMissingFileIsReportedWithAdvertsOff) {
    const ServiceSettings settings = ServiceSettings::load(folder.path() / "none.json");
    EXPECT_EQ(errors(), 1u);
    EXPECT_NE(Log::history()[0].text.find("none.json"), std::string::npos);
    EXPECT_FALSE(settings.advertsEnabled);
    EXPECT_EQ(settings.rateUrl(), "");
}

} // namespace
} // namespace hb
