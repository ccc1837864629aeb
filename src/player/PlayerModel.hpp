#pragma once

#include "platform/core/Math.hpp"

#include <cstdint>
#include <memory>
#include <string>

namespace hb {

// The player's money (cached after the first read), total experience and the saved free-roam
// state. Everything but the money is read from and written to the preference store on each call.
// A stored value that cannot be one (money or experience below 0, a position that is not a number or
// lies outside the world) reads as the default and stays stored; see PreferenceStore::reject.
class PlayerModel {
public:
    // No world the game builds reaches this far from the origin on any axis (a section is 1 km
    // across); farther out floats also lose their centimetres.
    static constexpr float worldLimit = 16384.f;

    // The run's model, made on first use (in the game core). On the first run on a device it stores the
    // default control and speed settings and sends "Install".
    static PlayerModel& instance();

    PlayerModel();

    std::int32_t money();
    void setMoney(std::int32_t value);
    void earnMoney(std::int32_t value);
    // False, and nothing spent, when the player has less than value.
    bool spendMoney(std::int32_t value);

    std::int32_t getTotalExperience() const;
    void setTotalExperience(std::int32_t starCount);

    void setLastPosition(Vec3 position);
    // Each missing component falls back to the default's on its own; one that is stored but unusable
    // gives the whole default.
    Vec3 getLastPosition(Vec3 defaultPosition) const;
    void setLastRotation(Vec3 eulerAngles);
    Vec3 getLastRotation(Vec3 defaultEulerAngles) const;
    void setVehicleForward(Vec3 forward);
    Vec3 getVehicleForward() const;

    // Comma-separated world-section scene names loaded at the last save.
    std::string SceneName() const;
    void setSceneName(const std::string& sceneNames);

    // Forgets the saved free-roam position, rotation, direction and sections.
    void deleteSavedPositions();

private:
    std::int32_t moneyCache_ = -1; // -1: not read yet
};

} // namespace hb
