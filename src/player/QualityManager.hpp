#pragma once

#include "platform/core/EnumNames.hpp"

#include <cstdint>
#include <string>

namespace hb {

// The graphics quality mode: kept in the store so that the next start begins with the last one, and
// applied to the renderer's quality settings. The game picks it from the measured frame rate.
class QualityManager {
public:
    enum class QualityMode : std::int32_t { NONE = 0, LOW = 1, NORMAL = 2, HIGH = 3, VERY_HIGH = 4 };
    HB_MEMBER_ENUM_NAMES(QualityMode, NONE, LOW, NORMAL, HIGH, VERY_HIGH)

    static constexpr const char* storeKey = "QualityManager_qualitymode";
    static constexpr QualityMode defaultMode = QualityMode::HIGH;

    // The stored mode; a missing or unknown name reads as the default.
    static QualityMode currentMode();
    static void setCurrentMode(QualityMode mode);

    // Reports the stored mode to analytics and applies it.
    static void setQualitySettings();
    // Applies a mode unless it is the one applied last in this run.
    static void setQualitySettings(QualityMode mode);

    static std::string nameOf(QualityMode mode);
    // The renderer's quality level a mode applies.
    static int lookOf(QualityMode mode);

private:
    // Sets the renderer's quality for the mode, without storing it.
    static void apply(QualityMode mode);

    // The mode applied last in this run, in the game core.
    struct Applied {
        QualityMode _currentMode = QualityMode::NONE;
    };
    static QualityMode& appliedMode();
};

} // namespace hb
