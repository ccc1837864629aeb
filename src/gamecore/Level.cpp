/*
 * Turns a level's type into texts and keeps its progress in the preference store. The store keys
 * are built from id(), which looks the record up in the catalogue in use, so progress belongs to a
 * position and not to a name. Moving a record in the catalogue therefore gives it the progress
 * saved for its new place.
 */
#include "gamecore/Level.hpp"

#include "gamecore/Levels.hpp"
#include "platform/store/PreferenceStore.hpp"

namespace hb {

Level::Level(std::string name, GameType gameType, std::string scene)
    : name(std::move(name))
    , _gameType(gameType)
    , scene(std::move(scene)) {}

Level::Level(std::string name, GameType gameType, std::string scene, std::string place)
    : Level(std::move(name), gameType, std::move(scene)) {
    // A delegating constructor cannot initialise members itself, so the place is set in the body.
    this->place = std::move(place);
}

std::string Level::gameType() const {
    switch (_gameType) {
    case GameType::Offroad:
        return "offroad";
    case GameType::Racing:
        return "racing";
    case GameType::Contract:
        return "contract";
    case GameType::Checkpoints:
        return "checkpoints";
    case GameType::Free:
        return "free";
    }
    return std::to_string(static_cast<std::int32_t>(_gameType));
}

// Compares addresses, not contents: an equal copy of a catalogue record still gives -1.
int Level::id() const {
    const auto& levels = Levels::instance().levels;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        if (levels[i].get() == this) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

std::string Level::hintMessage1() const {
    switch (_gameType) {
    case GameType::Offroad:
        return "Finish sooner to get points";
    case GameType::Racing:
        return "Be fast to get more points";
    case GameType::Contract:
        return "Be careful to not lose goods";
    case GameType::Checkpoints:
        return "Finish on time to get points";
    case GameType::Free:
        return "Here you can train your\ntruck driving skills";
    }
    return "";
}

// The plus sign and its spaces are part of the stored key: id 3 gives "is_level_ + 3_passed".
// Changing the text would orphan progress already saved.
std::string Level::passedKey() const {
    return "is_level_ + " + std::to_string(id()) + "_passed";
}

std::string Level::experienceKey() const {
    return "experience_" + std::to_string(id());
}

bool Level::isPassed() const {
    return PreferenceStore::current().getInt(passedKey(), 0) == 1;
}

void Level::setPassed(bool passed) {
    PreferenceStore::current().setInt(passedKey(), passed ? 1 : 0);
}

int Level::getExperience() const {
    return PreferenceStore::current().getIntWithin(experienceKey(), 0, mostStars, 0);
}

// Writes the number as given, without comparing it with the stored one; a lower count replaces a
// higher one.
void Level::setExperience(int experience) {
    PreferenceStore::current().setInt(experienceKey(), experience);
}

} // namespace hb
