#include "platform/store/PreferenceStore.hpp"

#include "platform/core/Log.hpp"
#include "platform/store/DamagedFile.hpp"
#include "platform/store/PreferenceDatabase.hpp"
#include "platform/store/SqliteError.hpp"

#include <SDL.h>

namespace hb {
namespace {

constexpr const char* prefOrganisation = "haulbound";
constexpr const char* prefApplication = "haulbound";
constexpr const char* notSavedNote = "; preferences will not be saved this run";

std::unique_ptr<PreferenceStore>& currentSlot() {
    static std::unique_ptr<PreferenceStore> store;
    return store;
}

} // namespace

PreferenceStore::PreferenceStore(std::unique_ptr<PreferenceDatabase> database, std::filesystem::path filePath)
    : database_(std::move(database))
    , filePath_(std::move(filePath)) {
    for (auto& entry : database_->loadAll()) {
        values_.insert_or_assign(std::move(entry.key), std::move(entry.value));
    }
}

PreferenceStore::~PreferenceStore() {
    commitFrame();
}

std::unique_ptr<PreferenceStore> PreferenceStore::load(const std::filesystem::path& file) {
    return std::unique_ptr<PreferenceStore>(
        new PreferenceStore(std::make_unique<PreferenceDatabase>(file.string()), file));
}

std::unique_ptr<PreferenceStore> PreferenceStore::open(const std::filesystem::path& dataDir) {
    std::error_code folderError;
    std::filesystem::create_directories(dataDir, folderError);
    if (folderError) {
        Log::error("cannot create the data folder " + dataDir.string() + ": " + folderError.message() +
                   notSavedNote);
        return openInMemory();
    }
    const std::filesystem::path file = dataDir / fileName;
    try {
        return load(file);
    } catch (const SqliteError& error) {
        if (error.busy()) {
            Log::error("the preference store " + file.string() + " is in use by another process (" +
                       error.what() + ")" + notSavedNote);
            return openInMemory();
        }
        std::filesystem::path movedTo;
        try {
            movedTo = moveAsideDamaged(file);
        } catch (const std::filesystem::filesystem_error& moveError) {
            Log::error("the preference store " + file.string() + " cannot be used (" + error.what() +
                       ") nor moved aside (" + moveError.code().message() + ")" + notSavedNote);
            return openInMemory();
        }
        Log::error("the preference store " + file.string() + " is damaged (" + error.what() +
                   "); moved it to " + movedTo.string() + " and started a fresh store");
    }
    try {
        return load(file);
    } catch (const SqliteError& error) {
        Log::error("cannot create the preference store " + file.string() + " (" + error.what() + ")" +
                   notSavedNote);
        return openInMemory();
    }
}

std::unique_ptr<PreferenceStore> PreferenceStore::openInMemory() {
    return std::unique_ptr<PreferenceStore>(
        new PreferenceStore(std::make_unique<PreferenceDatabase>(":memory:"), {}));
}

std::filesystem::path PreferenceStore::defaultDataDir() {
    char* path = SDL_GetPrefPath(prefOrganisation, prefApplication);
    if (!path) {
        std::filesystem::path fallback = std::filesystem::current_path();
        Log::error(std::string("cannot find the user's data folder (") + SDL_GetError() + "); using " +
                   fallback.string());
        return fallback;
    }
    std::filesystem::path dataDir(path);
    SDL_free(path);
    return dataDir;
}

PreferenceStore& PreferenceStore::current() {
    auto& store = currentSlot();
    if (!store) {
        store = openInMemory();
    }
    return *store;
}

void PreferenceStore::setCurrent(std::unique_ptr<PreferenceStore> store) {
    currentSlot() = std::move(store);
}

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
    try {
        database_->apply(pending_);
    } catch (const SqliteError& error) {
        // Logged once per run of failures; the writes stay pending and go with the next frame.
        if (!commitFailing_) {
            Log::error("cannot save the preference store " + filePath_.string() + " (" + error.what() +
                       "); trying again every frame");
        }
        commitFailing_ = true;
        return;
    }
    commitFailing_ = false;
    pending_.clear();
}

} // namespace hb
