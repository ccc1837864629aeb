/*
 * Serves the class-level calls from the current core's RegistryValues, so the named values start
 * empty with each core. The selected vehicle is also one of these strings, with a second copy in
 * the preference store that outlasts the run. getSelectedOrSavedVehicle joins the two: it prefers
 * the run's value, then checks the stored one against the vehicle catalogue.
 */
#include "gamecore/Registry.hpp"

#include "gamecore/GameCore.hpp"
#include "gamecore/Vehicles.hpp"
#include "platform/store/PreferenceStore.hpp"

namespace hb {
namespace {

RegistryValues& values() {
    return GameCore::current().registry;
}

// Looks up without inserting, so reading an unknown name does not add it. The maps' std::less<>
// lets find take the string_view without building a string.
template <class Value>
Value valueIn(const std::map<std::string, Value, std::less<>>& table, std::string_view name) {
    const auto found = table.find(name);
    return found == table.end() ? Value{} : found->second;
}

} // namespace

TruckTelemetry& Registry::telemetry() {
    return values().telemetry;
}

void Registry::setInt(const std::string& name, std::int32_t value) {
    values().integers.insert_or_assign(name, value);
}

void Registry::setFloat(const std::string& name, float value) {
    values().floats.insert_or_assign(name, value);
}

void Registry::setString(const std::string& name, const std::string& value) {
    values().strings.insert_or_assign(name, value);
}

std::int32_t Registry::getInt(std::string_view name) {
    return valueIn(values().integers, name);
}

float Registry::getFloat(std::string_view name) {
    return valueIn(values().floats, name);
}

std::string Registry::getString(std::string_view name) {
    return valueIn(values().strings, name);
}

std::string Registry::getSelectedVehicle() {
    return getString(selectedVehicleName);
}

void Registry::setSelectedVehicle(const std::string& vehicleName) {
    PreferenceStore::current().setString(savedVehicleKey, vehicleName);
    setString(std::string(selectedVehicleName), vehicleName);
}

std::string Registry::getSelectedOrSavedVehicle() {
    if (std::string selected = getSelectedVehicle(); !selected.empty()) {
        return selected;
    }
    PreferenceStore& store = PreferenceStore::current();
    // The catalogue must hold at least one vehicle, even when the saved name ends up being used.
    const std::string first = Vehicles::instance().getByIndex(0)->name;
    const PreferenceValue* stored = store.find(savedVehicleKey);
    // Null when nothing is stored and also when the stored value is not a string; the checks below
    // tell these apart by stored.
    const std::string* saved = stored ? std::get_if<std::string>(stored) : nullptr;
    // Taken when nothing is stored, which selects and saves the first vehicle, or when the stored
    // name is in the catalogue. An unknown name or a stored number goes on to the rejection.
    if (stored == nullptr || (saved && Vehicles::instance().getByName(*saved) != nullptr)) {
        // Copied before setSelectedVehicle writes to the same key that saved points into.
        const std::string name = saved ? *saved : first;
        setSelectedVehicle(name);
        return name;
    }
    store.reject(savedVehicleKey,
                 saved ? "names no vehicle of the catalogue (\"" + *saved + "\")"
                       : "holds a " + std::string(typeName(typeOf(*stored))) + ", not a vehicle name");
    // Selected for this run only: the stored name stays.
    setString(std::string(selectedVehicleName), first);
    return first;
}

} // namespace hb
