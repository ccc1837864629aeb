#include "player/PlayerModel.hpp"

#include "gamecore/GameCore.hpp"
#include "platform/store/PreferenceStore.hpp"
#include "player/GameSettings.hpp"
#include "player/Settings.hpp"
#include "services/NativeController.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string_view>

namespace hb {
namespace {

using KeyTriple = std::array<std::string_view, 3>;

constexpr KeyTriple positionKeys{"last_pos_x", "last_pos_y", "last_pos_z"};
constexpr KeyTriple rotationKeys{"last_rot_x", "last_rot_y", "last_rot_z"};
constexpr KeyTriple forwardKeys{"last_forward", "last_forward_1", "last_forward_2"};
constexpr std::string_view sceneNameKey = "SceneName";
constexpr std::string_view defaultSceneName = "Mountains";

// A direction is a unit vector; a little room for rounding.
constexpr float unitLimit = 1.001f;
constexpr std::int32_t largestCount = std::numeric_limits<std::int32_t>::max();

void writeVector(const KeyTriple& keys, Vec3 value) {
    PreferenceStore& store = PreferenceStore::current();
    store.setFloat(keys[0], value.x);
    store.setFloat(keys[1], value.y);
    store.setFloat(keys[2], value.z);
}

// Each missing component falls back to the default's on its own. A stored component that is no number
// within the limit makes the whole saved vector unusable: a truck placed by the two good ones and a
// default could stand inside a hill.
Vec3 readVector(const KeyTriple& keys, Vec3 defaults, float limit) {
    PreferenceStore& store = PreferenceStore::current();
    Vec3 result = defaults;
    for (int i = 0; i < 3; ++i) {
        if (!store.hasKey(keys[i])) {
            continue;
        }
        const float value =
            store.getFloatWithin(keys[i], -limit, limit, std::numeric_limits<float>::quiet_NaN());
        if (std::isnan(value)) {
            return defaults;
        }
        result[i] = value;
    }
    return result;
}

// Money is a 32-bit number; a sum beyond its range stops at the end of the range instead of
// wrapping round to the other sign.
std::int32_t saturatedSum(std::int32_t a, std::int64_t b) {
    const std::int64_t sum = static_cast<std::int64_t>(a) + b;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

} // namespace

PlayerModel& PlayerModel::instance() {
    return GameCore::current().get<PlayerModel>();
}

PlayerModel::PlayerModel() {
    PreferenceStore& store = PreferenceStore::current();
    if (store.getInt("player_first_run", 0) != 0) {
        return;
    }
    store.setInt("player_first_run", 1);
    GameSettings::setControlType(GameSettings::controlType::LRButtons);
    GameSettings::setSpeedUnits(GameSettings::speedUnits::KMH);
    // A new player sees the world in its haze and hears it, until the settings page says otherwise.
    store.setInt("Fog", Settings::on);
    store.setInt("AmbientSound", Settings::on);
    NativeController::trackEvent("Install");
}

std::int32_t PlayerModel::money() {
    if (moneyCache_ == -1) {
        moneyCache_ =
            PreferenceStore::current().getIntWithin("money", 0, largestCount, GameSettings::defaultMoney);
    }
    return moneyCache_;
}

void PlayerModel::setMoney(std::int32_t value) {
    moneyCache_ = value;
    PreferenceStore::current().setInt("money", value);
}

void PlayerModel::earnMoney(std::int32_t value) {
    setMoney(saturatedSum(money(), value));
}

bool PlayerModel::spendMoney(std::int32_t value) {
    if (money() < value) {
        return false;
    }
    setMoney(saturatedSum(money(), -static_cast<std::int64_t>(value)));
    return true;
}

std::int32_t PlayerModel::getTotalExperience() const {
    return PreferenceStore::current().getIntWithin("total_experience", 0, largestCount,
                                                   GameSettings::defaultExperience);
}

void PlayerModel::setTotalExperience(std::int32_t starCount) {
    PreferenceStore::current().setInt("total_experience", starCount);
}

void PlayerModel::setLastPosition(Vec3 position) {
    writeVector(positionKeys, position);
}

Vec3 PlayerModel::getLastPosition(Vec3 defaultPosition) const {
    return readVector(positionKeys, defaultPosition, worldLimit);
}

void PlayerModel::setLastRotation(Vec3 eulerAngles) {
    writeVector(rotationKeys, eulerAngles);
}

Vec3 PlayerModel::getLastRotation(Vec3 defaultEulerAngles) const {
    return readVector(rotationKeys, defaultEulerAngles, 360.f);
}

void PlayerModel::setVehicleForward(Vec3 forward) {
    writeVector(forwardKeys, forward);
}

Vec3 PlayerModel::getVehicleForward() const {
    return readVector(forwardKeys, Vec3{0.f}, unitLimit);
}

std::string PlayerModel::SceneName() const {
    return PreferenceStore::current().getString(sceneNameKey, std::string(defaultSceneName));
}

void PlayerModel::setSceneName(const std::string& sceneNames) {
    PreferenceStore::current().setString(sceneNameKey, sceneNames);
}

void PlayerModel::deleteSavedPositions() {
    PreferenceStore& store = PreferenceStore::current();
    for (const KeyTriple* keys : {&positionKeys, &forwardKeys, &rotationKeys}) {
        for (std::string_view key : *keys) {
            store.deleteKey(key);
        }
    }
    store.deleteKey(sceneNameKey);
}

} // namespace hb
