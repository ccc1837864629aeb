/*
 * Keeps one catalogue in use per game core, through a pointer in the InUse record that the core
 * holds. Constructing a Levels points it at the new object, destroying that object clears it, and
 * instance() fills it again from the loaded catalogue or, failing that, from the resource. The
 * current level id lives in the same record and is mirrored to the preference store.
 */
#include "gamecore/Levels.hpp"

#include "gamecore/GameCore.hpp"
#include "gamecore/LevelsResource.hpp"
#include "platform/core/Log.hpp"
#include "platform/store/PreferenceStore.hpp"

namespace hb {

namespace {
constexpr const char* currentLevelKey = "Level";
}

Levels::InUse& Levels::inUse() {
    return GameCore::current().get<InUse>();
}

Levels::Levels(std::vector<Level> records) {
    levels.reserve(records.size());
    for (Level& record : records) {
        levels.push_back(std::make_shared<Level>(std::move(record)));
    }
    inUse().catalogue = this;
}

Levels::~Levels() {
    // The loaded catalogue may end with the core, after the core stopped being current.
    if (GameCore::exists()) {
        // Uses find and not get, so that ending a catalogue never creates the record. A catalogue
        // that has already been replaced leaves the pointer to its successor alone.
        if (InUse* run = GameCore::current().find<InUse>(); run != nullptr && run->catalogue == this) {
            run->catalogue = nullptr;
        }
    }
}

Levels& Levels::instance() {
    InUse& run = inUse();
    // Happens after a catalogue built in code has ended: the one loaded earlier returns without
    // reading the resource again.
    if (run.catalogue == nullptr && run.loaded) {
        run.catalogue = run.loaded.get();
    }
    if (run.catalogue == nullptr) {
        std::vector<Level> records;
        try {
            records = LevelsResource::load(resourcePath);
        } catch (const std::exception& e) {
            // Kept empty rather than retried, so the error is told once and not at every lookup.
            Log::error(std::string("the level catalogue \"") + resourcePath +
                       "\" cannot be loaded: " + e.what());
        }
        // The new catalogue makes itself the one in use.
        std::unique_ptr<Levels> loaded = std::make_unique<Levels>(std::move(records));
        // The record takes ownership here; until then it has just the plain pointer set by the
        // constructor.
        inUse().loaded = std::move(loaded);
    }
    return *inUse().catalogue;
}

std::shared_ptr<Level> Levels::getByIndex(int id) const {
    if (id < 0 || static_cast<std::size_t>(id) >= levels.size()) {
        return nullptr;
    }
    return levels[static_cast<std::size_t>(id)];
}

int Levels::getCurrentLevelID() const {
    return inUse().currentLevelID;
}

void Levels::setupCurrentLevel() {
    PreferenceStore& store = PreferenceStore::current();
    if (!store.hasKey(currentLevelKey)) {
        // With nothing stored, the start is position 1, the second record, and it is saved at
        // once.
        setLevel(1);
    } else {
        inUse().currentLevelID = store.getInt(currentLevelKey);
    }
}

// Has no upper bound: past the last record, getByIndex gives null for the new id.
void Levels::increaseLevel() {
    setLevel(inUse().currentLevelID + 1);
}

void Levels::setLevel(int id) {
    inUse().currentLevelID = id;
    PreferenceStore::current().setInt(currentLevelKey, id);
}

} // namespace hb
