#pragma once

#include "platform/store/PreferenceChanges.hpp"
#include "platform/store/PreferenceValue.hpp"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace hb {

class PreferenceDatabase;
struct PreferenceRows;

// The player's persistent preferences: a map from a key to one typed value (32-bit int, float or
// string), kept in an SQLite file in the data folder.
//
// Writes are grouped by frame. A write is seen at once by every read of this store, and reaches the
// file when commitFrame() runs; the frame loop calls commitFrame() at the end of every frame, so a
// write is durable by the end of the frame that made it. A frame's writes are committed in one
// transaction: after a crash at any moment the file holds the state after some whole frame.
//
// When the file cannot be written (a read-only file or folder, another program holding it, a file of
// a newer version of the game) the store still holds what the file holds, keeps this run's writes and
// tells so through saving(); it tries again every retryInterval and saves them once it can.
//
// Reads are served from memory. Used from the main thread only.
class PreferenceStore {
public:
    static constexpr std::string_view fileName = "prefs.sqlite";

    // Opens DATA_DIR/prefs.sqlite, creating the folder and the file when missing. A damaged file is
    // moved aside (see moveAsideDamaged) after the rows that still read are copied out, and a fresh
    // store starts with them. A file that cannot be written is read through a copy; a newer version's
    // file is never written. Every such case is logged as an error. Never returns null.
    static std::unique_ptr<PreferenceStore> open(const std::filesystem::path& dataDir);
    // A store that is never saved, for tests.
    static std::unique_ptr<PreferenceStore> openInMemory();
    // The user's data folder for the game (created if needed); empty, with an error logged, when the
    // system has none.
    static std::filesystem::path defaultDataDir();

    // The store game code uses. The app sets it once it has opened the store, and sets null at
    // shutdown to commit and close it while the log still exists. Until a store is set (and in tests
    // that set none) it is an in-memory store.
    static PreferenceStore& current();
    static void setCurrent(std::unique_ptr<PreferenceStore> store);

    // Commits the writes of the unfinished frame; logs the keys whose changes could not be saved.
    ~PreferenceStore();
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    // A missing key, or one stored with another type, reads as the default.
    std::int32_t getInt(std::string_view key, std::int32_t defaultValue = 0) const;
    float getFloat(std::string_view key, float defaultValue = 0.f) const;
    std::string getString(std::string_view key, const std::string& defaultValue = "") const;
    // The stored value whatever its type; null when the key is missing.
    const PreferenceValue* find(std::string_view key) const;

    // Checked reads: the stored value when it has the type and lies in [min, max]; the default when
    // the key is missing. Any other stored value (also a NaN) reads as the default and is rejected.
    std::int32_t getIntWithin(std::string_view key, std::int32_t min, std::int32_t max,
                              std::int32_t defaultValue);
    float getFloatWithin(std::string_view key, float min, float max, float defaultValue);
    // The game cannot use the value stored under the key: logged once with the key and the reason.
    // The value stays in the file until the game writes the key, and is then kept in the file's
    // set_aside table, for the player to get back.
    void reject(std::string_view key, const std::string& reason);

    // A set replaces the key's value and its type.
    void setInt(std::string_view key, std::int32_t value);
    void setFloat(std::string_view key, float value);
    void setString(std::string_view key, std::string value);
    void set(std::string_view key, PreferenceValue value);

    bool hasKey(std::string_view key) const;
    void deleteKey(std::string_view key);
    void deleteAll();

    // Every entry, ordered by key.
    std::vector<PreferenceEntry> entries() const;

    // Makes this frame's writes durable, in one transaction. A frame without writes costs nothing.
    // When the file cannot be written the error is logged, saving() turns false, and the writes are
    // kept and tried again, at most once per retryInterval.
    void commitFrame();
    // False while writes cannot reach the file.
    bool saving() const { return saving_; }
    void setRetryInterval(std::chrono::milliseconds interval) { retryInterval_ = interval; }

    // The store's file; empty for a store in memory.
    const std::filesystem::path& filePath() const { return filePath_; }

private:
    using Clock = std::chrono::steady_clock;

    explicit PreferenceStore(std::filesystem::path filePath);
    void openFile();
    void recoverDamaged(const std::string& damage, bool withLog);
    void readWithoutWriting(const std::string& reason, bool retry);
    void take(PreferenceRows rows);
    void stopSaving(bool retry);
    bool reopen();
    template <class T>
    T getAs(std::string_view key, T defaultValue) const;

    std::unique_ptr<PreferenceDatabase> database_; // null while the file cannot be written
    std::filesystem::path filePath_;
    std::map<std::string, PreferenceValue, std::less<>> values_;
    PreferenceChanges pending_;
    std::map<std::string, std::string, std::less<>> rejected_; // key -> reason
    bool saving_ = true;
    bool retrying_ = false;
    std::chrono::milliseconds retryInterval_{2000};
    Clock::time_point lastAttempt_{};
};

} // namespace hb
