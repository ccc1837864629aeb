#pragma once

#include "platform/store/PreferenceChanges.hpp"
#include "platform/store/PreferenceValue.hpp"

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

// The player's persistent preferences: a map from a key to one typed value (32-bit int, float or
// string), kept in an SQLite file in the data folder.
//
// Writes are grouped by frame. A write is seen at once by every read of this store, and reaches the
// file when commitFrame() runs; the frame loop calls commitFrame() at the end of every frame, so a
// write is durable by the end of the frame that made it. A frame's writes are committed in one
// transaction: after a crash at any moment the file holds the state after some whole frame.
//
// Reads are served from memory. Used from the main thread only.
class PreferenceStore {
public:
    static constexpr std::string_view fileName = "prefs.sqlite";

    // Opens DATA_DIR/prefs.sqlite, creating the folder and the file when missing. A file that cannot
    // be opened or is damaged is moved aside (see moveAsideDamaged) with an error logged, and a fresh
    // store starts. When no file can be used at all, the error is logged and the store lives in
    // memory for this run. Never returns null.
    static std::unique_ptr<PreferenceStore> open(const std::filesystem::path& dataDir);
    // A store that is never saved, for tests and for when the data folder is unusable.
    static std::unique_ptr<PreferenceStore> openInMemory();
    // The user's data folder for the game (created if needed); the working directory, with an
    // error logged, when the system has none.
    static std::filesystem::path defaultDataDir();

    // The store game code uses. The app sets it once it has opened the store, and sets null at
    // shutdown to commit and close it while the log still exists. Until a store is set (and in tests
    // that set none) it is an in-memory store.
    static PreferenceStore& current();
    static void setCurrent(std::unique_ptr<PreferenceStore> store);

    // Commits the writes of the unfinished frame.
    ~PreferenceStore();
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    // A missing key, or one stored with another type, reads as the default.
    std::int32_t getInt(std::string_view key, std::int32_t defaultValue = 0) const;
    float getFloat(std::string_view key, float defaultValue = 0.f) const;
    std::string getString(std::string_view key, const std::string& defaultValue = "") const;
    // The stored value whatever its type; null when the key is missing.
    const PreferenceValue* find(std::string_view key) const;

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
    // When the file cannot be written the error is logged and the writes are tried again next frame.
    void commitFrame();

    // The store's file; empty for a store in memory.
    const std::filesystem::path& filePath() const { return filePath_; }

private:
    PreferenceStore(std::unique_ptr<PreferenceDatabase> database, std::filesystem::path filePath);
    static std::unique_ptr<PreferenceStore> load(const std::filesystem::path& file);

    template <class T>
    T getAs(std::string_view key, T defaultValue) const;

    std::unique_ptr<PreferenceDatabase> database_;
    std::filesystem::path filePath_;
    std::map<std::string, PreferenceValue, std::less<>> values_;
    PreferenceChanges pending_;
    bool commitFailing_ = false;
};

} // namespace hb
