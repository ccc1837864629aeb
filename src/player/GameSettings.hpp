#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace hb {

// The game's fixed numbers and the two player settings that the controls and the HUD depend on.
// The settings are stored by the names of their values ("ControlType", "SpeedUnits") and cached
// after the first read or write.
class GameSettings {
public:
    enum class controlType : std::int32_t { None = 0, LRButtons = 1, SWheel = 2, Gyro = 3 };
    enum class speedUnits : std::int32_t { None = 0, KMH = 1, MPH = 2 };

    static constexpr std::string_view controlTypeKey = "ControlType";
    static constexpr std::string_view speedUnitsKey = "SpeedUnits";

    // The speedometer scales the truck's speed by this before showing it.
    static constexpr float speedMultiplier = 2.0f;
    // The mission map opens every level regardless of progress.
    static constexpr bool unlockAll = false;
    // An impact whose scaled impact vector has a squared length above this wrecks the truck.
    static constexpr float fullyDamageMinForce = 5.0f;

    static constexpr float itemDestroyingInterval = 5.0f;
    static constexpr float carDefaultHealth = 100.0f;
    static constexpr std::int32_t defaultMoney = 50000;
    static constexpr std::int32_t defaultExperience = 0;

    // The stored value; when none is stored, LRButtons / KMH are stored and returned.
    static controlType getControlType();
    static void setControlType(controlType value);
    static speedUnits getSpeedUnits();
    static void setSpeedUnits(speedUnits value);

    // The value's name as stored and as sent in "Set " events: "LRButtons", "KMH", ...
    static std::string_view nameOf(controlType value);
    static std::string_view nameOf(speedUnits value);
    // The value of a stored name; none for a name the game does not store (also "None").
    static std::optional<controlType> controlTypeNamed(std::string_view name);
    static std::optional<speedUnits> speedUnitsNamed(std::string_view name);

private:
    // The settings read or written in this run, in the game core.
    struct Cache {
        controlType currentControlTypeSetting = controlType::None;
        speedUnits currentSpeedUnitsSetting = speedUnits::None;
    };
    static Cache& cache();
};

} // namespace hb
