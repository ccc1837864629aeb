#pragma once

#include "platform/core/Math.hpp"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace hb {

// Named values that live for the run of the application (never persisted), the selected vehicle,
// and the live telemetry of the truck being driven. All class-level.
class Registry {
public:
    static constexpr std::string_view selectedVehicleName = "SelectedVehicleName";
    static constexpr std::string_view savedVehicleKey = "Memory_SelectedVehicleName";

    // Copied from the driven truck every frame by the in-game scene controller.
    static inline Vec3 vehicleCurrentPosition{0.f};
    static inline float vehicleSpeed = 0.f;
    static inline bool isReversing = false;

    static inline std::map<std::string, std::int32_t, std::less<>> integers;
    static inline std::map<std::string, float, std::less<>> floats;
    static inline std::map<std::string, std::string, std::less<>> strings;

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

    // Forgets every value and the telemetry, as a new run of the application starts without them.
    static void clear();
};

} // namespace hb
