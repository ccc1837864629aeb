#include "TempDir.hpp"
#include "platform/core/Log.hpp"
#include "platform/store/DamagedFile.hpp"
#include "platform/store/PreferenceStore.hpp"
#include "platform/store/SqliteConnection.hpp"

#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <random>

namespace hb {
namespace {

namespace fs = std::filesystem;

std::string readBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeBytes(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

std::string randomBytes(std::size_t count) {
    std::mt19937 random(7);
    std::string bytes(count, '\0');
    for (char& byte : bytes) {
        byte = static_cast<char>(random());
    }
    return bytes;
}

// A real store of many pages, so that damage can hit the data and not only the header.
void writeLargeStore(const fs::path& dataDir) {
    auto store = PreferenceStore::open(dataDir);
    for (int i = 0; i < 400; ++i) {
        store->setString("experience_" + std::to_string(i), std::string(200, 'x'));
    }
}

bool errorLoggedAbout(const fs::path& file) {
    for (const auto& entry : Log::history()) {
        if (entry.level == LogLevel::Error && entry.text.find(file.string()) != std::string::npos) {
            return true;
        }
    }
    return false;
}

std::vector<fs::path> movedAside(const fs::path& dataDir) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(dataDir)) {
        if (entry.path().filename().string().starts_with("prefs.sqlite.damaged-")) {
            found.push_back(entry.path());
        }
    }
    return found;
}

struct DamageCase {
    const char* name;
    std::function<void(const fs::path& dataDir, const fs::path& file)> damage;
};

const DamageCase damageCases[] = {
    {"random bytes", [](const fs::path&, const fs::path& file) { writeBytes(file, randomBytes(8192)); }},
    {"text file", [](const fs::path&, const fs::path& file) { writeBytes(file, "money=50000\n"); }},
    {"truncated",
     [](const fs::path& dataDir, const fs::path& file) {
         writeLargeStore(dataDir);
         fs::resize_file(file, fs::file_size(file) / 2);
     }},
    {"page overwritten",
     [](const fs::path& dataDir, const fs::path& file) {
         writeLargeStore(dataDir);
         std::string bytes = readBytes(file);
         bytes.replace(4096, 4096, randomBytes(4096));
         writeBytes(file, bytes);
     }},
    {"newer schema",
     [](const fs::path& dataDir, const fs::path& file) {
         PreferenceStore::open(dataDir)->setInt("money", 1);
         SqliteConnection(file.string()).execute("PRAGMA user_version = 99");
     }},
    {"a folder in the way", [](const fs::path&, const fs::path& file) { fs::create_directory(file); }},
};

TEST(PreferenceStoreRecovery, DamagedFileIsMovedAsideAndAFreshStoreOpens) {
    for (const auto& c : damageCases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const fs::path file = dir.path() / PreferenceStore::fileName;
        c.damage(dir.path(), file);
        const bool wasFile = fs::is_regular_file(file);
        const std::string damagedBytes = wasFile ? readBytes(file) : "";
        Log::clearHistory();

        auto store = PreferenceStore::open(dir.path());

        EXPECT_TRUE(errorLoggedAbout(file));
        EXPECT_EQ(store->filePath(), file);
        EXPECT_TRUE(store->entries().empty());
        auto moved = movedAside(dir.path());
        ASSERT_EQ(moved.size(), 1u);
        if (wasFile) {
            EXPECT_EQ(readBytes(moved[0]), damagedBytes) << "the damaged file is kept as it was";
        }

        store->setInt("money", 50000);
        store.reset();
        Log::clearHistory();
        EXPECT_EQ(PreferenceStore::open(dir.path())->getInt("money"), 50000) << "the fresh store is saved";
        EXPECT_FALSE(errorLoggedAbout(file));
    }
}

// The log and the lock files hold the file's latest commits and are of no use apart from it.
TEST(PreferenceStoreRecovery, MovingAsideTakesTheCompanionFilesAlong) {
    TempDir dir;
    const fs::path file = dir.path() / PreferenceStore::fileName;
    writeBytes(file, "main");
    writeBytes(fs::path(file.string() + "-wal"), "log");
    writeBytes(fs::path(file.string() + "-journal"), "journal");

    const fs::path target = moveAsideDamaged(file);

    EXPECT_EQ(readBytes(target), "main");
    EXPECT_EQ(readBytes(target.string() + "-wal"), "log");
    EXPECT_EQ(readBytes(target.string() + "-journal"), "journal");
    EXPECT_FALSE(fs::exists(target.string() + "-shm")) << "no companion is made up";
    for (const char* companion : {"", "-wal", "-shm", "-journal"}) {
        EXPECT_FALSE(fs::exists(file.string() + companion)) << companion;
    }
}

TEST(PreferenceStoreRecovery, UnusableDataFolderGivesAStoreInMemory) {
    TempDir dir;
    const fs::path notAFolder = dir.path() / "file";
    writeBytes(notAFolder, "x");
    Log::clearHistory();

    auto store = PreferenceStore::open(notAFolder / "data");

    EXPECT_TRUE(errorLoggedAbout(notAFolder / "data"));
    EXPECT_TRUE(store->filePath().empty());
    store->setInt("money", 3);
    store->commitFrame();
    EXPECT_EQ(store->getInt("money"), 3);
}

} // namespace
} // namespace hb
