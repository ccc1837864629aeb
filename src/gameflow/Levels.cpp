#include "gameflow/Levels.hpp"

#include "gameflow/LevelsResource.hpp"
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
        levels.push_back(std::make_shared<Level>(std::move(record)));
    }
    _instance = this;
}

Levels::~Levels() {
    if (_instance == this) {
        _instance = nullptr;
    }
}

Levels& Levels::instance() {
    static std::unique_ptr<Levels> loaded;
    if (_instance == nullptr && loaded) {
        _instance = loaded.get();
    }
    if (_instance == nullptr) {
        loaded = std::make_unique<Levels>(LevelsResource::load(resourcePath));
    }
    return *_instance;
}

std::shared_ptr<Level> Levels::getByIndex(int id) const {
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
