/*
 * Serves preferences from a map in memory and saves changes to a SQLite file in commitFrame(). A
 * set or delete changes values_ at once and is noted in pending_, which is emptied only after a
 * successful commit, so a failed save can be repeated. Opening copes with a damaged, newer or
 * locked file by choosing between a fresh store, reading without writing, and trying again later.
 * database_ is null while saving is stopped, and retrying_ tells whether commitFrame() may reopen
 * it. Values that do not fit are noted in rejected_ and passed along with each commit.
 */
#include "platform/store/PreferenceStore.hpp"

#include "platform/core/Log.hpp"
#include "platform/store/internal/DamagedFile.hpp"
#include "platform/store/internal/LogOwnership.hpp"
#include "platform/store/internal/PreferenceDatabase.hpp"
#include "platform/store/internal/StoreCopy.hpp"

#include <SDL.h>
#include <charconv>
#include <cmath>

namespace hb {
namespace {

namespace fs = std::filesystem;

// SDL builds the user's data folder from these two names; changing either would make the game look
// for its store in another folder.
constexpr const char* prefOrganisation = "haulbound";
constexpr const char* prefApplication = "haulbound";
// The first write of a frame may wait this long for another program to let go of the file; a retry
// does not wait, so that a locked store does not hold up every frame.
constexpr std::chrono::milliseconds commitWait{1000};
constexpr std::chrono::milliseconds retryWait{0};

std::unique_ptr<PreferenceStore>& currentSlot() {
    static std::unique_ptr<PreferenceStore> store;
    return store;
}

std::string numberText(float value) {
    char text[32];
    return {text, std::to_chars(text, text + sizeof text, value).ptr};
}

std::string typeText(const PreferenceValue& value) {
    return std::string(typeName(typeOf(value)));
}

} // namespace

PreferenceStore::PreferenceStore(fs::path filePath)
    : filePath_(std::move(filePath)) {}

PreferenceStore::~PreferenceStore() {
    // The last chance to save, so the retry interval is not waited for. If nothing can be
    // committed, the loss is logged below.
    if (!database_ && retrying_ && !pending_.empty()) {
        reopen();
    }
    commitFrame();
    if (!pending_.empty()) {
        std::string keys;
        for (const auto& [key, value] : pending_.writes()) {
            keys += (keys.empty() ? "" : ", ") + key;
        }
        Log::error("the preference store " + filePath_.string() +
                   " could not be saved; this run's changes are lost" +
                   (pending_.erasesAll() ? " (deleting everything)" : "") +
                   (keys.empty() ? "" : ": " + keys));
    }
}

std::unique_ptr<PreferenceStore> PreferenceStore::open(const fs::path& dataDir) {
    std::unique_ptr<PreferenceStore> store(new PreferenceStore(dataDir / fileName));
    store->openFile();
    return store;
}

std::unique_ptr<PreferenceStore> PreferenceStore::openInMemory() {
    // The empty path has no parent folder, which AnalyticsService takes as having no file to write
    // when no folder was set there.
    std::unique_ptr<PreferenceStore> store(new PreferenceStore({}));
    store->database_ = std::make_unique<PreferenceDatabase>(":memory:", commitWait);
    return store;
}

void PreferenceStore::openFile() {
    std::error_code folderError;
    fs::create_directories(filePath_.parent_path(), folderError);
    if (folderError) {
        Log::error("cannot create the data folder " + filePath_.parent_path().string() + ": " +
                   folderError.message() + "; progress will be saved once it can be");
        stopSaving(true);
        return;
    }
    if (std::error_code ignored; fs::exists(filePath_, ignored) && !fs::is_regular_file(filePath_, ignored)) {
        recoverDamaged("it is not a file", false);
        return;
    }
    try {
        // Held in a local until loading succeeds: if loadAll() throws, the database is destroyed
        // before a handler reads or moves the file.
        auto database = std::make_unique<PreferenceDatabase>(filePath_.string(), commitWait);
        take(database->loadAll());
        database_ = std::move(database);
    } catch (const NewerSchemaError& error) {
        // No retry: waiting does not make this build understand a newer schema.
        readWithoutWriting(error.what(), false);
    } catch (const ForeignLogError& error) {
        recoverDamaged(error.what(), false);
    } catch (const SqliteError& error) {
        if (error.damaged()) {
            recoverDamaged(error.what(), true);
        } else {
            // Another failure, such as a lock held by another program, may pass, so saving is
            // tried again later.
            readWithoutWriting(error.what(), true);
        }
    }
}

void PreferenceStore::recoverDamaged(const std::string& damage, bool withLog) {
    std::string unreadable;
    // Read before the move, while the file is still at filePath_.
    PreferenceRows rows = readStoreCopy(filePath_, withLog, unreadable);
    // Rows that do not fit their type stay in the moved file with the rest.
    rows.rejected.clear();
    const std::string kept = std::to_string(rows.entries.size()) + " preferences that still read";
    fs::path movedTo;
    try {
        movedTo = moveAsideDamaged(filePath_);
    } catch (const fs::filesystem_error& moveError) {
        Log::error("the preference store " + filePath_.string() + " is damaged (" + damage +
                   ") and cannot be moved aside (" + moveError.code().message() + "); using the " + kept +
                   ", nothing is saved this run");
        take(std::move(rows));
        // No retry, because the damaged file still occupies the path.
        stopSaving(false);
        return;
    }
    Log::error("the preference store " + filePath_.string() + " is damaged (" + damage + "); moved it to " +
               movedTo.string() + " and started a fresh store with the " + kept);
    // The fresh file is empty, so the rescued entries must be pending to reach it. They are copied
    // here because take() moves them out.
    for (const auto& entry : rows.entries) {
        pending_.set(entry.key, entry.value);
    }
    take(std::move(rows));
    try {
        database_ = std::make_unique<PreferenceDatabase>(filePath_.string(), commitWait);
    } catch (const SqliteError& error) {
        Log::error("cannot create the preference store " + filePath_.string() + " (" + error.what() +
                   "); progress will be saved once it can be");
        // The rescued entries stay pending and go out with the first commit that succeeds.
        stopSaving(true);
        return;
    }
    commitFrame();
}

void PreferenceStore::readWithoutWriting(const std::string& reason, bool retry) {
    std::string unreadable;
    PreferenceRows rows = readStoreCopy(filePath_, true, unreadable);
    Log::error("the preference store " + filePath_.string() + " cannot be written (" + reason + "); read " +
               std::to_string(rows.entries.size()) + " preferences from it" +
               (unreadable.empty() ? "" : " (the rest does not read: " + unreadable + ")") +
               (retry ? "; progress will be saved once it can be" : "; nothing is saved this run"));
    // Nothing becomes pending here: the file still holds these rows, so a later retry writes only
    // what changed since.
    take(std::move(rows));
    stopSaving(retry);
}

// Accepted rows become the values in memory; rejected ones stay out of them, so the getters give
// the default.
void PreferenceStore::take(PreferenceRows rows) {
    for (auto& entry : rows.entries) {
        values_.insert_or_assign(std::move(entry.key), std::move(entry.value));
    }
    for (const auto& rejected : rows.rejected) {
        reject(rejected.key, rejected.reason);
    }
}

// Destroys the database object and stamps the time, so that the first retry in commitFrame() waits
// a full retryInterval_.
void PreferenceStore::stopSaving(bool retry) {
    database_.reset();
    saving_ = false;
    retrying_ = retry;
    lastAttempt_ = Clock::now();
}

// Opens the file again without loading it, because values_ already holds this run's state.
// Failures are silent, as the error was logged when saving stopped.
bool PreferenceStore::reopen() {
    // Set before trying, so that a failed attempt also starts a new interval.
    lastAttempt_ = Clock::now();
    std::error_code folderError;
    fs::create_directories(filePath_.parent_path(), folderError);
    if (folderError) {
        return false;
    }
    try {
        database_ = std::make_unique<PreferenceDatabase>(filePath_.string(), retryWait);
    } catch (const SqliteError&) {
        return false;
    }
    return true;
}

std::filesystem::path PreferenceStore::defaultDataDir() {
    char* path = SDL_GetPrefPath(prefOrganisation, prefApplication);
    if (!path) {
        // Not the working folder: a game started from anywhere must not scatter its files there.
        Log::error(std::string("cannot find the user's data folder (") + SDL_GetError() + ")");
        return {};
    }
    std::filesystem::path dataDir(path);
    // SDL allocated the string, so SDL must free it, and only after dataDir has copied it.
    SDL_free(path);
    return dataDir;
}

PreferenceStore& PreferenceStore::current() {
    auto& store = currentSlot();
    if (!store) {
        // Without a store set, preferences work but last only for this run.
        store = openInMemory();
    }
    return *store;
}

// Destroying the previous store makes it commit what it had pending. References from current() end
// here, and after a null the next current() creates a store in memory.
void PreferenceStore::setCurrent(std::unique_ptr<PreferenceStore> store) {
    currentSlot() = std::move(store);
}

// The type of the default picks the type looked for, and nothing is converted: an int 1 read with
// getFloat() gives the default. Unlike in getIntWithin() and getFloatWithin(), a mismatch is not
// reported.
template <class T>
T PreferenceStore::getAs(std::string_view key, T defaultValue) const {
    const PreferenceValue* value = find(key);
    const T* typed = value ? std::get_if<T>(value) : nullptr;
    return typed ? *typed : defaultValue;
}

std::int32_t PreferenceStore::getInt(std::string_view key, std::int32_t defaultValue) const {
    return getAs(key, defaultValue);
}

float PreferenceStore::getFloat(std::string_view key, float defaultValue) const {
    return getAs(key, defaultValue);
}

std::string PreferenceStore::getString(std::string_view key, const std::string& defaultValue) const {
    return getAs(key, defaultValue);
}

const PreferenceValue* PreferenceStore::find(std::string_view key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
}

// Both bounds are allowed: with 0 to 10, a stored 10 is returned and 11 is rejected. A missing key
// is normal and gives the default without a report.
std::int32_t PreferenceStore::getIntWithin(std::string_view key, std::int32_t min, std::int32_t max,
                                           std::int32_t defaultValue) {
    const PreferenceValue* value = find(key);
    if (value == nullptr) {
        return defaultValue;
    }
    const auto* number = std::get_if<std::int32_t>(value);
    if (number == nullptr) {
        reject(key, "holds a " + typeText(*value) + ", not an int");
    } else if (*number < min || *number > max) {
        reject(key, "holds " + std::to_string(*number) + ", outside " + std::to_string(min) + " to " +
                        std::to_string(max));
    } else {
        return *number;
    }
    return defaultValue;
}

float PreferenceStore::getFloatWithin(std::string_view key, float min, float max, float defaultValue) {
    const PreferenceValue* value = find(key);
    if (value == nullptr) {
        return defaultValue;
    }
    const auto* number = std::get_if<float>(value);
    if (number == nullptr) {
        reject(key, "holds a " + typeText(*value) + ", not a float");
    } else if (!(*number >= min && *number <= max)) { // false for a NaN too
        reject(key,
               "holds " + numberText(*number) + ", outside " + numberText(min) + " to " + numberText(max));
    } else {
        return *number;
    }
    return defaultValue;
}

// Logs a key only the first time, however often it is read. The entry stays until a commit writes
// over the key or deletes everything, after which a new bad value is reported again.
void PreferenceStore::reject(std::string_view key, const std::string& reason) {
    if (rejected_.contains(key)) {
        return;
    }
    rejected_.emplace(std::string(key), reason);
    Log::error("the preference \"" + std::string(key) + "\" " + reason +
               "; the game uses its default this run and keeps the stored value");
}

void PreferenceStore::setInt(std::string_view key, std::int32_t value) {
    set(key, value);
}
void PreferenceStore::setFloat(std::string_view key, float value) {
    set(key, value);
}
void PreferenceStore::setString(std::string_view key, std::string value) {
    set(key, std::move(value));
}

void PreferenceStore::set(std::string_view key, PreferenceValue value) {
    auto it = values_.find(key);
    if (it == values_.end()) {
        // Copied here, since pending_ takes the original by move.
        values_.emplace(std::string(key), value);
    } else {
        it->second = value;
    }
    pending_.set(key, std::move(value));
}

bool PreferenceStore::hasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}

void PreferenceStore::deleteKey(std::string_view key) {
    auto it = values_.find(key);
    // Deleting a key that is not in values_ leaves nothing to commit.
    if (it != values_.end()) {
        values_.erase(it);
        pending_.erase(key);
    }
}

void PreferenceStore::deleteAll() {
    values_.clear();
    pending_.eraseAll();
}

std::vector<PreferenceEntry> PreferenceStore::entries() const {
    std::vector<PreferenceEntry> result;
    result.reserve(values_.size());
    for (const auto& [key, value] : values_) {
        result.push_back({key, value});
    }
    return result;
}

void PreferenceStore::commitFrame() {
    if (pending_.empty()) {
        return;
    }
    // Read from left to right: an open database is used as it is; otherwise retrying must be
    // allowed, the interval over and reopen() successful. If not, the changes stay pending.
    if (!database_ && !(retrying_ && Clock::now() >= lastAttempt_ + retryInterval_ && reopen())) {
        return;
    }
    try {
        database_->apply(pending_, rejected_);
    } catch (const SqliteError& error) {
        // Logged at the first failure only; while retries fail, saving_ is already false.
        if (saving_) {
            Log::error("cannot save the preference store " + filePath_.string() + " (" + error.what() +
                       "); progress will be saved once it can be");
        }
        stopSaving(true);
        return;
    }
    // The rejected values the commit wrote over are in set_aside now.
    std::erase_if(rejected_, [&](const auto& entry) {
        // Needs pending_ as it was committed, so this runs before clear().
        return pending_.erasesAll() || pending_.writes().contains(entry.first);
    });
    pending_.clear();
    if (!saving_) {
        Log::info("the preference store " + filePath_.string() + " is saved again");
        // reopen() opened the database with no waiting time; now that saving works, commits may
        // wait for a lock again.
        database_->setBusyTimeout(commitWait);
        saving_ = true;
    }
}

} // namespace hb
