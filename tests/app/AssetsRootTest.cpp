/*
 * Checks how the asset folder is found from the executable's path, and how HAULBOUND_ASSETS
 * overrides that search. Each table case builds its own small tree in a temporary folder, with an
 * empty file standing for the executable. Both tests change the environment of the whole process,
 * so they must not run beside other threads that read it.
 */
#include "app/AssetsRoot.hpp"

#include "support/TempDir.hpp"

#include <fstream>
#include <gtest/gtest.h>

namespace hb::test {
namespace {

namespace fs = std::filesystem;

void makeAssets(const fs::path& folder) {
    fs::create_directories(folder);
    std::ofstream(folder / "ProjectSettings.json") << "{}";
}

// Where the executable sits decides where the data comes from; the working folder never does.
TEST(AssetsRoot, FoundFromTheExecutablesOwnFolder) {
    struct Case {
        const char* label;
        const char* executable; // below the temporary folder
        const char* assets;     // made below the temporary folder; "" for none
        const char* expected;   // below the temporary folder; "" for none found
    };
    const std::vector<Case> cases = {
        {"in the build tree", "build/src/app/haulbound", "source/assets", "source/assets"},
        {"installed", "prefix/bin/haulbound", "prefix/share/haulbound/assets",
         "prefix/share/haulbound/assets"},
        {"a portable copy", "portable/haulbound", "portable/assets", "portable/assets"},
        {"moved out of the build tree", "elsewhere/haulbound", "source/assets", ""},
        {"installed without its data", "prefix/bin/haulbound", "", ""},
    };
    // The value is copied because the pointer from getenv() may not survive the change below. The
    // variable is then removed, or it would decide the cases instead of the executable's place.
    const char* saved = std::getenv("HAULBOUND_ASSETS");
    const std::string savedValue = saved != nullptr ? saved : "";
    unsetenv("HAULBOUND_ASSETS");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const TempDir temp;
        // Links in the temporary path are resolved first, so that a result with resolved links
        // still equals the expected path.
        const fs::path base = fs::canonical(temp.path());
        fs::create_directories((base / c.executable).parent_path());
        std::ofstream(base / c.executable) << "";
        if (*c.assets != '\0') {
            makeAssets(base / c.assets);
        }
        // The same layout serves all cases. The relative entry starts at the executable's folder:
        // prefix/bin with ../share/haulbound/assets gives prefix/share/haulbound/assets. In the
        // moved case source/assets does exist, but the executable is not below build, so nothing
        // may be found.
        const app::AssetsLayout layout{base / "build", base / "source/assets", "../share/haulbound/assets"};
        const auto found = app::findAssetsRoot(base / c.executable, layout);
        if (*c.expected == '\0') {
            EXPECT_FALSE(found) << *found;
        } else {
            // ASSERT rather than EXPECT, since the next line dereferences the result.
            ASSERT_TRUE(found);
            EXPECT_EQ(*found, base / c.expected);
        }
    }
    if (saved != nullptr) {
        setenv("HAULBOUND_ASSETS", savedValue.c_str(), 1);
    }
}

// The executable's path does not exist, so a folder can only come from the variable.
TEST(AssetsRoot, TheEnvironmentNamesAnotherFolder) {
    const TempDir temp;
    makeAssets(temp.path() / "mine");
    setenv("HAULBOUND_ASSETS", (temp.path() / "mine").c_str(), 1);
    EXPECT_EQ(app::findAssetsRoot("/nowhere/haulbound"), temp.path() / "mine");
    // This folder is never made: a set variable that leads nowhere must give no result.
    setenv("HAULBOUND_ASSETS", (temp.path() / "none").c_str(), 1);
    EXPECT_FALSE(app::findAssetsRoot("/nowhere/haulbound")) << "a wrong folder is not silently replaced";
    unsetenv("HAULBOUND_ASSETS");
}

} // namespace
} // namespace hb::test
