/*
 * Puts a store into a bad state, opens it and checks what was read, what was logged and what is
 * left on disk. Damaged files must be moved aside and replaced by a fresh store with the rows that
 * could be salvaged. Files that are whole but cannot be written must stay in place: their values
 * are read, and new ones are held in memory until a later commitFrame gets through. The log
 * history is cleared after the setup in most tests, so that errorLoggedAbout sees only what the
 * open under test reported.
 */
#include "StoreFiles.hpp"
#include "Unprivileged.hpp"
#include "platform/store/internal/DamagedFile.hpp"
#include "platform/store/internal/SqliteConnection.hpp"
#include "support/TempDir.hpp"

#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <random>
#include <sys/stat.h>

namespace hb::test {
namespace {

using namespace std::chrono_literals;
// The fixed seed gives the same bytes on each run, so a failing case can be repeated. A shorter
// result is a prefix of a longer one.
std::string randomBytes(std::size_t count) {
    std::mt19937 random(7);
    std::string bytes(count, '\0');
    for (char& byte : bytes) {
        byte = static_cast<char>(random());
    }
    return bytes;
}

// A real store of many pages, so that damage can hit the data and not only the header.
Contents writeLargeStore(const fs::path& dataDir) {
    // 400 values of 200 characters make 80000 bytes, about twenty pages of 4096, which leaves
    // pages to damage well behind the header. The store closes on return, so the damage is done to
    // a file it no longer has open.
    auto store = PreferenceStore::open(dataDir);
    for (int i = 0; i < 400; ++i) {
        store->setString("experience_" + std::to_string(i), std::string(200, 'x'));
    }
    store->commitFrame();
    return contentsOf(*store);
}

// What the store held before the damage; empty when the damage left nothing of it.
struct DamageCase {
    const char* name;
    // Does the damage and returns the contents that salvaged rows are compared with. An empty
    // result means that no row at all may turn up.
    std::function<Contents(const fs::path& dataDir, const fs::path& file)> damage;
    // A lower bound, not an exact count, because how many rows survive depends on how SQLite laid
    // them out over the pages.
    std::size_t salvagedAtLeast;
};

const DamageCase damageCases[] = {
    {"random bytes",
     [](const fs::path&, const fs::path& file) {
         writeBytes(file, randomBytes(8192));
         return Contents{};
     },
     0},
    {"text file",
     [](const fs::path&, const fs::path& file) {
         writeBytes(file, "money=50000\n");
         return Contents{};
     },
     0},
    {"truncated",
     [](const fs::path& dataDir, const fs::path& file) {
         Contents before = writeLargeStore(dataDir);
         // Cutting the file in half keeps the header and the first pages but loses the later ones,
         // so some rows must still be readable.
         fs::resize_file(file, fs::file_size(file) / 2);
         return before;
     },
     100},
    {"page overwritten",
     [](const fs::path& dataDir, const fs::path& file) {
         Contents before = writeLargeStore(dataDir);
         std::string bytes = readBytes(file);
         // Offset 8 * 4096 = 32768 is the start of the ninth page. The piece put in is as long as
         // the one taken out, so the size of the file and the other pages stay as they were.
         bytes.replace(8 * 4096, 4096, randomBytes(4096));
         writeBytes(file, bytes);
         return before;
     },
     300},
    {"a folder in the way",
     [](const fs::path&, const fs::path& file) {
         fs::create_directory(file);
         return Contents{};
     },
     0},
    {"another store's log beside random bytes",
     [](const fs::path&, const fs::path& file) {
         TempDir other;
         // The log is held as a string because the other store's folder goes away with the TempDir
         // at the end of the lambda.
         const std::string log = logOfAKilledSession(other.path(), {{"money", 777}});
         writeBytes(file, randomBytes(8192));
         writeBytes(companion(file, "-wal"), log);
         return Contents{};
     },
     0},
    {"another store's log beside a whole store",
     [](const fs::path& dataDir, const fs::path& file) {
         TempDir other;
         const std::string log = logOfAKilledSession(other.path(), {{"money", 777}, {"theirs", 1}});
         // The unnamed store closes at the end of this statement and so commits the 50000. The
         // foreign log is put in place only after that, so the first open to meet it is the one
         // under test. Neither 777 nor the key "theirs" may show up in what is salvaged.
         PreferenceStore::open(dataDir)->setInt("money", 50000);
         writeBytes(companion(file, "-wal"), log);
         return Contents{{"money", 50000}};
     },
     1},
};

TEST(PreferenceStoreRecovery, DamagedFileIsMovedAsideAfterItsReadableRowsAreCopiedOut) {
    for (const auto& c : damageCases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const fs::path file = storeFile(dir.path());
        const Contents before = c.damage(dir.path(), file);
        // In one case a folder stands at the file's path. It has no bytes to compare, so only the
        // move itself is checked there.
        const bool wasFile = fs::is_regular_file(file);
        const std::string damagedBytes = wasFile ? readBytes(file) : "";
        // Both files are read before the open, since afterwards they are expected under another
        // name.
        const std::string damagedLog = readBytes(companion(file, "-wal"));
        Log::clearHistory();

        auto store = PreferenceStore::open(dir.path());

        EXPECT_TRUE(errorLoggedAbout(file.string()));
        EXPECT_EQ(store->filePath(), file);
        EXPECT_TRUE(store->saving());
        const Contents salvaged = contentsOf(*store);
        EXPECT_GE(salvaged.size(), c.salvagedAtLeast);
        // Salvaging may lose rows but must not invent or alter one: each row found has to be in
        // the earlier contents with the same value.
        for (const auto& [key, value] : salvaged) {
            EXPECT_TRUE(before.contains(key) && before.at(key) == value)
                << key << " was not stored as it reads";
        }
        auto moved = movedAside(dir.path());
        // An assertion that ends the test, because moved[0] is used below.
        ASSERT_EQ(moved.size(), 1u);
        if (wasFile) {
            EXPECT_EQ(readBytes(moved[0]), damagedBytes) << "the damaged file is kept as it was";
            EXPECT_EQ(readBytes(companion(moved[0], "-wal")), damagedLog) << "and its log with it";
        }

        store->setInt("money", 50100);
        // The store has to be closed first, so that the comparison below reads what reached the
        // file and not what this object holds.
        store.reset();
        Log::clearHistory();
        Contents expected = salvaged;
        // insert_or_assign rather than insert, because "money" may be among the salvaged rows: in
        // the last case 50000 has to become 50100.
        expected.insert_or_assign("money", 50100);
        EXPECT_EQ(contentsOf(*PreferenceStore::open(dir.path())), expected)
            << "the fresh store is saved, with what was salvaged";
        // The second open must find nothing wrong, or each start would set another file aside.
        EXPECT_FALSE(errorLoggedAbout(file.string()));
    }
}

// The log and the lock files hold the file's latest commits and are of no use apart from it.
TEST(PreferenceStoreRecovery, MovingAsideTakesTheCompanionFilesAlong) {
    TempDir dir;
    const fs::path file = storeFile(dir.path());
    // The move does not need a valid database. Different text in each file shows that each one
    // arrives under its own suffix, and -shm is left out on purpose to see that it stays absent.
    writeBytes(file, "main");
    writeBytes(companion(file, "-wal"), "log");
    writeBytes(companion(file, "-journal"), "journal");

    const fs::path target = moveAsideDamaged(file);

    EXPECT_EQ(readBytes(target), "main");
    EXPECT_EQ(readBytes(companion(target, "-wal")), "log");
    EXPECT_EQ(readBytes(companion(target, "-journal")), "journal");
    EXPECT_FALSE(fs::exists(companion(target, "-shm"))) << "no companion is made up";
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
        EXPECT_FALSE(fs::exists(companion(file, suffix))) << suffix;
    }
}

// The other side of the log check: after a crash the store's own log holds its last commits.
TEST(PreferenceStoreRecovery, TheStoresOwnLogAfterACrashIsReplayed) {
    TempDir dir;
    PreferenceStore::open(dir.path())->setInt("money", 50000);
    // The file is copied before the session and the log is taken from the session, so in the
    // rebuilt folder the file alone says 50000 and 50100 can come only from replaying the log.
    const std::string fileBeforeTheSession = readBytes(storeFile(dir.path()));
    const std::string logOfTheSession = logOfAKilledSession(dir.path(), {{"money", 50100}});
    TempDir crashed;
    writeBytes(storeFile(crashed.path()), fileBeforeTheSession);
    writeBytes(companion(storeFile(crashed.path()), "-wal"), logOfTheSession);
    Log::clearHistory();

    auto store = PreferenceStore::open(crashed.path());

    EXPECT_EQ(store->getInt("money"), 50100);
    EXPECT_TRUE(movedAside(crashed.path()).empty());
    EXPECT_EQ(errorsLogged(), std::vector<std::string>{});
}

struct ReadOnlyCase {
    const char* name;
    mode_t folderMode;
    mode_t fileMode;
};

// Mode 0555 lets the folder be entered and listed but no file be created in it, such as the log
// SQLite keeps beside a database. Mode 0444 leaves the folder writable but not the store itself.
const ReadOnlyCase readOnlyCases[] = {
    {"read-only folder", 0555, 0644},
    {"read-only file", 0755, 0444},
};

// The run's progress is kept and saved once the file can be written; the file is never moved aside.
TEST(PreferenceStoreRecovery, AStoreThatCannotBeWrittenIsReadAndSavedOnceItCan) {
    for (const auto& c : readOnlyCases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const fs::path data = dir.path() / "data";
        {
            auto store = PreferenceStore::open(data);
            store->setInt("money", 123456);
            store->setInt("experience_0", 3);
        }
        // The store was closed by the end of the block above, so both values are in the file
        // before the modes change.
        ASSERT_EQ(chmod(storeFile(data).c_str(), c.fileMode), 0);
        ASSERT_EQ(chmod(data.c_str(), c.folderMode), 0);

        // Permission bits do not hold back root, so without the change of user the store would be
        // writable and the case would test nothing.
        const bool passed = passesAsUnprivilegedUser(dir.path(), [&] {
            Log::clearHistory();
            auto store = PreferenceStore::open(data);
            // With no wait between attempts, the commit right after the modes are restored can
            // already try the file again.
            store->setRetryInterval(0ms);
            EXPECT_TRUE(errorLoggedAbout(storeFile(data).string()));
            EXPECT_FALSE(store->saving());
            EXPECT_EQ(store->getInt("money"), 123456) << "the progress is read";
            EXPECT_EQ(store->getInt("experience_0"), 3);

            store->setInt("money", 130000); // the run's win
            store->commitFrame();
            EXPECT_FALSE(store->saving());
            EXPECT_EQ(store->getInt("money"), 130000) << "kept for this run";

            chmod(data.c_str(), 0755);
            chmod(storeFile(data).c_str(), 0644);
            // Nothing is set between the two commits, so the 130000 saved here is the value the
            // failed commit left pending.
            store->commitFrame();
            EXPECT_TRUE(store->saving());
            store.reset();
            EXPECT_EQ(PreferenceStore::open(data)->getInt("money"), 130000) << "saved once it could be";
        });

        EXPECT_TRUE(passed);
        EXPECT_TRUE(movedAside(data).empty());
    }
}

TEST(PreferenceStoreRecovery, AStoreLockedByAnotherProgramIsReadAndSavedOnceItIsFree) {
    TempDir dir;
    PreferenceStore::open(dir.path())->setInt("money", 123456);
    auto other = std::make_unique<SqliteConnection>(storeFile(dir.path()).string());
    other->execute("PRAGMA locking_mode = EXCLUSIVE");
    other->execute("BEGIN EXCLUSIVE");
    other->execute("COMMIT"); // the lock stays until the connection closes
    Log::clearHistory();

    auto store = PreferenceStore::open(dir.path());
    store->setRetryInterval(0ms);

    EXPECT_TRUE(errorLoggedAbout(storeFile(dir.path()).string()));
    EXPECT_FALSE(store->saving());
    EXPECT_EQ(store->getInt("money"), 123456);
    store->setInt("money", 130000);
    store->commitFrame();
    EXPECT_FALSE(store->saving());

    // Closing the connection frees the file. The next commit has no new writes, so it must carry
    // over the 130000 from before.
    other.reset();
    store->commitFrame();
    EXPECT_TRUE(store->saving());
    store.reset();
    EXPECT_EQ(PreferenceStore::open(dir.path())->getInt("money"), 130000);
    EXPECT_TRUE(movedAside(dir.path()).empty());
}

// A downgrade must not look like lost progress, nor harm what the newer version wrote.
TEST(PreferenceStoreRecovery, ANewerVersionsStoreIsReadButNeverWritten) {
    TempDir dir;
    const fs::path file = storeFile(dir.path());
    PreferenceStore::open(dir.path())->setInt("money", 123456);
    // user_version is a number SQLite keeps in the database header for the application's use. The
    // unnamed connection closes at the end of the statement, so the bytes read next include the
    // change.
    SqliteConnection(file.string()).execute("PRAGMA user_version = 99");
    const std::string bytes = readBytes(file);
    Log::clearHistory();

    auto store = PreferenceStore::open(dir.path());
    store->setRetryInterval(0ms);

    EXPECT_TRUE(errorLoggedAbout("newer version"));
    EXPECT_FALSE(store->saving());
    EXPECT_EQ(store->getInt("money"), 123456);
    store->setInt("money", 130000);
    store->commitFrame();
    EXPECT_FALSE(store->saving());
    // Closing a store commits what is pending, so the file is compared only after this last chance
    // to write to it.
    store.reset();
    EXPECT_TRUE(errorLoggedAbout("money")) << "the changes that could not be saved are named";
    EXPECT_EQ(readBytes(file), bytes);
    EXPECT_TRUE(movedAside(dir.path()).empty());
}

// A phone has no system temporary folder: the copy that is read goes beside the file, and away again.
TEST(PreferenceStoreRecovery, WithoutATemporaryFolderTheStoreIsReadThroughACopyBesideIt) {
    TempDir dir;
    PreferenceStore::open(dir.path())->setInt("money", 123456);
    SqliteConnection(storeFile(dir.path()).string()).execute("PRAGMA user_version = 99");
    const char* previous = std::getenv("TMPDIR");
    // setenv may invalidate the pointer getenv returned, so the value is copied before it is
    // replaced.
    const std::string saved = previous ? previous : "";
    // The folder named here does not exist, so looking up the temporary folder fails during the
    // open. Version 99 above makes this a store that is only read.
    setenv("TMPDIR", (dir.path() / "missing").c_str(), 1);

    auto store = PreferenceStore::open(dir.path());

    // Restored before the checks, so that nothing later in the process sees the missing folder. A
    // variable that was not set is unset again, not left empty.
    previous ? setenv("TMPDIR", saved.c_str(), 1) : unsetenv("TMPDIR");
    EXPECT_EQ(store->getInt("money"), 123456);
    std::vector<std::string> files;
    for (const auto& entry : fs::directory_iterator(dir.path())) {
        files.push_back(entry.path().filename().string());
    }
    // The store is still open here, so the copy must already be gone once open has returned.
    EXPECT_EQ(files, std::vector<std::string>{"prefs.sqlite"});
}

TEST(PreferenceStoreRecovery, ADataFolderThatCannotBeMadeIsMadeOnceItCan) {
    TempDir dir;
    // A regular file where the parent folder should be makes creating "data" fail for root as
    // well, so no change of user is needed.
    const fs::path inTheWay = dir.path() / "file";
    writeBytes(inTheWay, "x");
    Log::clearHistory();

    auto store = PreferenceStore::open(inTheWay / "data");
    store->setRetryInterval(0ms);

    EXPECT_TRUE(errorLoggedAbout((inTheWay / "data").string()));
    EXPECT_FALSE(store->saving());
    store->setInt("money", 3);
    store->commitFrame();
    EXPECT_EQ(store->getInt("money"), 3);

    // With the obstacle gone, the next commit has to create the folders and the file and then
    // write the 3 it has kept since the failed one.
    fs::remove(inTheWay);
    store->commitFrame();
    EXPECT_TRUE(store->saving());
    store.reset();
    EXPECT_EQ(PreferenceStore::open(inTheWay / "data")->getInt("money"), 3);
}

} // namespace
} // namespace hb::test
