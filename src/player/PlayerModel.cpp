#include "player/PlayerModel.hpp"

#include "platform/store/PreferenceStore.hpp"
#include "player/GameSettings.hpp"
#include "services/NativeController.hpp"

#include <algorithm>
#include <array>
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

void writeVector(const KeyTriple& keys, Vec3 value) {
    PreferenceStore& store = PreferenceStore::current();
    store.setFloat(keys[0], value.x);
    store.setFloat(keys[1], value.y);
    store.setFloat(keys[2], value.z);
}

Vec3 readVector(const KeyTriple& keys, Vec3 defaults) {
    const PreferenceStore& store = PreferenceStore::current();
    return {store.getFloat(keys[0], defaults.x), store.getFloat(keys[1], defaults.y),
            store.getFloat(keys[2], defaults.z)};
}

// Money is a 32-bit number; a sum beyond its range stops at the end of the range instead of
// wrapping round to the other sign.
std::int32_t saturatedSum(std::int32_t a, std::int64_t b) {
    const std::int64_t sum = static_cast<std::int64_t>(a) + b;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

} // namespace

std::unique_ptr<PlayerModel> PlayerModel::instance_;

PlayerModel& PlayerModel::instance() {
    if (!instance_) {
        instance_ = std::make_unique<PlayerModel>();
    }
    return *instance_;
}

void PlayerModel::releaseInstance() {
    instance_.reset();
}

PlayerModel::PlayerModel() {
    PreferenceStore& store = PreferenceStore::current();
    if (store.getInt("player_first_run", 0) != 0) {
        return;
    }
    store.setInt("player_first_run", 1);
    GameSettings::setControlType(GameSettings::controlType::LRButtons);
    GameSettings::setSpeedUnits(GameSettings::speedUnits::KMH);
    NativeController::trackEvent("Install");
}

std::int32_t PlayerModel::money() {
    if (moneyCache_ == -1) {
        moneyCache_ = PreferenceStore::current().getInt("money", GameSettings::defaultMoney);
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
    return PreferenceStore::current().getInt("total_experience", GameSettings::defaultExperience);
}

void PlayerModel::setTotalExperience(std::int32_t starCount) {
    PreferenceStore::current().setInt("total_experience", starCount);
}

void PlayerModel::setLastPosition(Vec3 position) {
    writeVector(positionKeys, position);
}

Vec3 PlayerModel::getLastPosition(Vec3 defaultPosition) const {
    return readVector(positionKeys, defaultPosition);
}

void PlayerModel::setLastRotation(Vec3 eulerAngles) {
    writeVector(rotationKeys, eulerAngles);
}

Vec3 PlayerModel::getLastRotation(Vec3 defaultEulerAngles) const {
    return readVector(rotationKeys, defaultEulerAngles);
}

void PlayerModel::setVehicleForward(Vec3 forward) {
    writeVector(forwardKeys, forward);
}

Vec3 PlayerModel::getVehicleForward() const {
    return readVector(forwardKeys, Vec3{0.f});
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
