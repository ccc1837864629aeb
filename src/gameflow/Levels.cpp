/*
 * Holds the level catalogue behind one shared instance and keeps the current level's number in
 * step with the preference store. The constructor makes the newest Levels the instance, and the
 * destructor withdraws it only if it still is. instance() builds and owns a catalogue when there
 * is none. The current number is static, so it does not depend on which catalogue is in use;
 * setupCurrentLevel has to run before it reflects the stored value.
 */
#include "gameflow/Levels.hpp"

#include "gameflow/LevelsResource.hpp"
#include "platform/core/Log.hpp"
#include "platform/store/PreferenceStore.hpp"

namespace hb {

namespace {
constexpr const char* currentLevelKey = "Level";
}

Levels* Levels::_instance = nullptr;
std::int32_t Levels::currentLevelID = 0;

Levels::Levels(std::vector<Level> records) {
    levels.reserve(records.size());
    for (Level& record : records) {
        // Shared ownership lets a record handed out by getByIndex outlive the catalogue.
        levels.push_back(std::make_shared<Level>(std::move(record)));
    }
    _instance = this;
}

Levels::~Levels() {
    if (_instance == this) {
        _instance = nullptr;
    }
}

std::unique_ptr<Levels> Levels::loaded_;

Levels& Levels::instance() {
    // Reached when another Levels took over as the instance and was then destroyed: the loaded
    // catalogue is still there and is used again without a second load.
    if (_instance == nullptr && loaded_) {
        _instance = loaded_.get();
    }
    if (_instance == nullptr) {
        std::vector<Level> records;
        try {
            records = LevelsResource::load(resourcePath);
        } catch (const std::exception& e) {
            // Kept empty rather than retried, so the error is told once and not at every lookup.
            Log::error(std::string("the level catalogue \"") + resourcePath +
                       "\" cannot be loaded: " + e.what());
        }
        // The constructor sets _instance, so the return below has an object even after a failed
        // load.
        loaded_ = std::make_unique<Levels>(std::move(records));
    }
    return *_instance;
}

void Levels::releaseInstance() {
    // The destructor clears _instance if it points here. The stored level number is left alone, so
    // setupCurrentLevel can read it back.
    loaded_.reset();
    currentLevelID = 0;
}

std::shared_ptr<Level> Levels::getByIndex(int id) const {
    // The sign is tested before the cast, which would turn -1 into a huge index. With 10 records,
    // ids 0 to 9 give a record and 10 gives null.
    if (id < 0 || static_cast<std::size_t>(id) >= levels.size()) {
        return nullptr;
    }
    return levels[static_cast<std::size_t>(id)];
}

int Levels::getCurrentLevelID() const {
    return currentLevelID;
}

void Levels::setupCurrentLevel() {
    PreferenceStore& store = PreferenceStore::current();
    if (!store.hasKey(currentLevelKey)) {
        setLevel(1);
    } else {
        currentLevelID = store.getInt(currentLevelKey);
    }
}

void Levels::increaseLevel() {
    setLevel(currentLevelID + 1);
}

void Levels::setLevel(int id) {
    currentLevelID = id;
    PreferenceStore::current().setInt(currentLevelKey, id);
}

} // namespace hb
