#pragma once

#include "platform/core/Math.hpp"

#include <cstdint>
#include <map>
#include <string>

namespace hb {

// The live telemetry of the truck being driven, copied every frame by the level scene's controller.
struct TruckTelemetry {
    Vec3 vehicleCurrentPosition{0.f};
    float vehicleSpeed = 0.f; // mph
    bool isReversing = false;
};

// The named values of the run (never persisted) and the truck's telemetry; Registry reaches them.
struct RegistryValues {
    TruckTelemetry telemetry;
    std::map<std::string, std::int32_t, std::less<>> integers;
    std::map<std::string, float, std::less<>> floats;
    std::map<std::string, std::string, std::less<>> strings;
};

} // namespace hb
