#pragma once

#include "gamecore/RegistryValues.hpp"

#include <cstdint>
#include <string>
#include <string_view>

namespace hb {

// Named values that live for the run of the application (never persisted), the selected vehicle,
// and the live telemetry of the truck being driven. All class-level, over the game core's values.
class Registry {
public:
    static constexpr std::string_view selectedVehicleName = "SelectedVehicleName";
    static constexpr std::string_view savedVehicleKey = "Memory_SelectedVehicleName";

    // Copied from the driven truck every frame by the in-game scene controller.
    static TruckTelemetry& telemetry();

    static void setInt(const std::string& name, std::int32_t value);
    static void setFloat(const std::string& name, float value);
    static void setString(const std::string& name, const std::string& value);
    // 0, 0.0 and "" for a name never set.
    static std::int32_t getInt(std::string_view name);
    static float getFloat(std::string_view name);
    static std::string getString(std::string_view name);

    // "" until something selects a vehicle in this run, whatever the store holds.
    static std::string getSelectedVehicle();
    // Stores the name as the saved selection too.
    static void setSelectedVehicle(const std::string& vehicleName);
    // The selection, else the saved one, else the catalogue's first vehicle; selects what it returns.
    // A saved name that is no vehicle of the catalogue gives the first one, without storing it.
    static std::string getSelectedOrSavedVehicle();
};

} // namespace hb
