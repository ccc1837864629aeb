/*
 * Keeps the control type and the speed units as enum values in memory and as names in the
 * preference store. Two constant tables tie values to names and serve both directions, writing and
 * reading. Both getters share one template that tries the cache, then the store, then a fallback;
 * the setters write cache and store together. The cache lives in the game core, and None in it
 * sends the next read to the store.
 */
#include "player/GameSettings.hpp"

#include "gamecore/GameCore.hpp"
#include "platform/store/PreferenceStore.hpp"

#include <array>
#include <string>
#include <utility>

namespace hb {
namespace {

using controlType = GameSettings::controlType;
using speedUnits = GameSettings::speedUnits;

// These names are what the store holds, so changing one makes values saved under the old name
// unknown at the next read.
constexpr std::array<std::pair<controlType, std::string_view>, 4> controlTypeNames{{
    {controlType::None, "None"},
    {controlType::LRButtons, "LRButtons"},
    {controlType::SWheel, "SWheel"},
    {controlType::Gyro, "Gyro"},
}};
constexpr std::array<std::pair<speedUnits, std::string_view>, 3> speedUnitsNames{{
    {speedUnits::None, "None"},
    {speedUnits::KMH, "KMH"},
    {speedUnits::MPH, "MPH"},
}};

template <class Enum, std::size_t N>
std::string_view nameIn(const std::array<std::pair<Enum, std::string_view>, N>& names, Enum value) {
    for (const auto& [v, name] : names) {
        if (v == value) {
            return name;
        }
    }
    // Reached only for a value outside the table, such as one cast from a stray integer.
    return "None";
}

// "None" is not a stored name: it means nothing was chosen.
template <class Enum, std::size_t N>
std::optional<Enum> valueIn(const std::array<std::pair<Enum, std::string_view>, N>& names,
                            std::string_view name) {
    for (const auto& [v, n] : names) {
        if (n == name && v != Enum::None) {
            return v;
        }
    }
    return std::nullopt;
}

// The cached value, else the stored one (cached), else the fallback through its setter, which
// stores it. A stored value that names no setting is reported and kept: this run uses the fallback.
template <class Enum>
Enum readSetting(Enum& cache, std::string_view key, Enum fallback,
                 std::optional<Enum> (*named)(std::string_view), void (*set)(Enum)) {
    if (cache != Enum::None) {
        return cache;
    }
    PreferenceStore& store = PreferenceStore::current();
    const PreferenceValue* stored = store.find(key);
    // Null both when nothing is stored and when the entry is not a string, so the checks below
    // look at stored as well.
    const std::string* name = stored ? std::get_if<std::string>(stored) : nullptr;
    // The setter fills the cache as well as the store, so this path needs no assignment to cache.
    if (stored == nullptr || (name && name->empty())) {
        set(fallback);
        return fallback;
    }
    if (name) {
        if (const std::optional<Enum> value = named(*name)) {
            cache = *value;
            return cache;
        }
        store.reject(key, "holds the unknown name \"" + *name + "\"");
    } else {
        store.reject(key, "holds a " + std::string(typeName(typeOf(*stored))) + ", not a name");
    }
    // Caching without the setter leaves the rejected entry in the store, and later reads end at
    // the first check, so the rejection is not repeated.
    cache = fallback;
    return fallback;
}

} // namespace

GameSettings::Cache& GameSettings::cache() {
    return GameCore::current().get<Cache>();
}

GameSettings::controlType GameSettings::getControlType() {
    return readSetting(cache().currentControlTypeSetting, controlTypeKey, controlType::LRButtons,
                       &controlTypeNamed, &setControlType);
}

void GameSettings::setControlType(controlType value) {
    cache().currentControlTypeSetting = value;
    PreferenceStore::current().setString(controlTypeKey, std::string(nameOf(value)));
}

GameSettings::speedUnits GameSettings::getSpeedUnits() {
    return readSetting(cache().currentSpeedUnitsSetting, speedUnitsKey, speedUnits::KMH, &speedUnitsNamed,
                       &setSpeedUnits);
}

void GameSettings::setSpeedUnits(speedUnits value) {
    cache().currentSpeedUnitsSetting = value;
    PreferenceStore::current().setString(speedUnitsKey, std::string(nameOf(value)));
}

std::string_view GameSettings::nameOf(controlType value) {
    return nameIn(controlTypeNames, value);
}

std::string_view GameSettings::nameOf(speedUnits value) {
    return nameIn(speedUnitsNames, value);
}

std::optional<GameSettings::controlType> GameSettings::controlTypeNamed(std::string_view name) {
    return valueIn(controlTypeNames, name);
}

std::optional<GameSettings::speedUnits> GameSettings::speedUnitsNamed(std::string_view name) {
    return valueIn(speedUnitsNames, name);
}

} // namespace hb
