/*
 * Builds small folder trees in a temporary directory and asks AssetLocator which paths it accepts.
 * One test judges the spelling of names alone; the other two put symbolic links into the tree, so
 * that a well-spelled name can still lead somewhere else. The lookups give an optional path, and
 * sceneFile and resourceFile also fill an error text.
 */
#include "platform/scene/AssetLocator.hpp"

#include "support/TempDir.hpp"

#include <fstream>
#include <gtest/gtest.h>

namespace hb {
namespace {

// The folders come first because an ofstream does not create them: the open would fail without a
// word and the file would be missing.
void writeFile(const std::filesystem::path& file) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << "{}";
}

TEST(AssetLocator, NamesThatCouldLeaveTheirFolderAreRefused) {
    struct Case {
        const char* name;
        bool subfolders, plain;
    };
    const Case cases[] = {
        {"Level 1", false, true},   {"Trucks/Man TGX", true, true}, {"Trucks/Man TGX", false, false},
        {"../secret", true, false}, {"a/./b", true, false},         {"/etc/passwd", true, false},
        {"a//b", true, false},      {"a\\b", true, false},          {"", true, false},
        {"c:x", true, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(AssetLocator::isPlainName(c.name, c.subfolders), c.plain) << c.name;
    }
}

// The answers are kept per folder: one file may be inside the assets but outside the scenes.
TEST(AssetLocator, ALinkOutOfItsFolderIsRefusedThereOnlyAndEveryTime) {
    TempDir dir;
    const std::filesystem::path root = dir.path() / "assets";
    writeFile(root / "scenes" / "Real.json");
    writeFile(root / "elsewhere" / "Target.json");
    std::filesystem::create_symlink(root / "elsewhere" / "Target.json", root / "scenes" / "Linked.json");
    const AssetLocator assets(root);
    for (int look = 0; look < 2; ++look) {
        SCOPED_TRACE(look == 0 ? "first look" : "second look");
        std::string error;
        EXPECT_EQ(assets.sceneFile("Real", error), root / "scenes" / "Real.json");
        EXPECT_FALSE(assets.sceneFile("Linked", error));
        EXPECT_NE(error.find("Linked.json"), std::string::npos) << error;
        // The link's target lies in assets/elsewhere, outside scenes but inside root, so assetFile
        // accepts it. The path returned is the link's own, not the target's.
        EXPECT_EQ(assets.assetFile("scenes/Linked.json"), root / "scenes" / "Linked.json");
        EXPECT_FALSE(assets.assetFile("scenes/Missing.json"));
    }
}

// A linked folder is followed as far as it stays inside; the assets folder itself may be a link.
TEST(AssetLocator, LinkedFoldersAreFollowedWhileTheyStayInside) {
    TempDir dir;
    const std::filesystem::path real = dir.path() / "real";
    writeFile(real / "resources" / "kept" / "Shared.json");
    writeFile(real / "common" / "Common.json");
    writeFile(dir.path() / "outside" / "Stray.json");
    std::filesystem::create_directory_symlink(real / "resources" / "kept", real / "resources" / "Inside");
    // Leads out of resources but not out of real, which is why the two expected answers for
    // Common/Common differ.
    std::filesystem::create_directory_symlink(real / "common", real / "resources" / "Common");
    std::filesystem::create_directory_symlink(dir.path() / "outside", real / "resources" / "Out");
    std::filesystem::create_directory_symlink(real, dir.path() / "assets");
    struct Case {
        const char* path;
        bool asResource; // inside resources/
        bool asAsset;    // inside the assets folder
    };
    const Case cases[] = {
        {"Inside/Shared", true, true}, {"Common/Common", false, true}, {"Out/Stray", false, false}};
    // The second root is itself a link to real. If link targets were resolved and then compared
    // with the unresolved root, even Inside/Shared would be refused here.
    for (const std::filesystem::path& root : {real, dir.path() / "assets"}) {
        const AssetLocator assets(root);
        for (const Case& c : cases) {
            std::string error;
            EXPECT_EQ(assets.resourceFile(c.path, error).has_value(), c.asResource) << root << " " << c.path;
            EXPECT_EQ(assets.assetFile(std::string("resources/") + c.path + ".json").has_value(), c.asAsset)
                << root << " " << c.path;
        }
    }
}

} // namespace
} // namespace hb
