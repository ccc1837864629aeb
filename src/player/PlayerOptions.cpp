/*
 * Holds the ranges and store keys of the player's options and carries each value between the
 * preference store and the system that uses it. Setters clamp, apply the value at once and then
 * store it; getters read the live value back from the sound, camera or render settings, or from
 * the game core for steering, not from the store. load() runs when a game core is set up and
 * applies the stored values without going through the setters. The clamp and the store read treat
 * a value out of range differently, so the two paths are not interchangeable.
 */
#include "player/PlayerOptions.hpp"

#include "gamecore/CoreSetup.hpp"
#include "gamecore/GameCore.hpp"
#include "platform/audio/SoundVolumes.hpp"
#include "platform/kit/SmoothFollow.hpp"
#include "platform/render/QualitySettings.hpp"
#include "platform/store/PreferenceStore.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace hb {
namespace {

using OptionRange = PlayerOptions::Range;
using SteeringInput = PlayerOptions::SteeringInput;

constexpr OptionRange volumes{0.0f, 1.0f, 1.0f};
constexpr OptionRange sensitivities{0.5f, 2.0f, 1.0f};
constexpr OptionRange deadZones{0.0f, 0.5f, 0.0f};
// A worn stick rarely rests at exactly zero.
constexpr OptionRange stickDeadZones{0.0f, 0.5f, 0.15f};
constexpr OptionRange cameraDistances{0.6f, 1.6f, 1.0f};
constexpr OptionRange renderScales{RenderQuality::minRenderScale, 1.0f, 1.0f};

// Indexed by the Volume enum, so the order must follow Master, Music, Effects.
constexpr std::array<const char*, 3> volumeKeys{"volume_master", "volume_music", "volume_effects"};
constexpr const char* cameraDistanceKey = "camera_distance";
constexpr const char* renderScaleKey = "render_scale";

// The steering choices of the run, read every frame: kept in the game core, not read from the store.
struct SteeringChoices {
    // In SteeringInput order: keyboard, stick, tilt. Only the stick starts with a dead zone above
    // 0.
    std::array<PlayerOptions::Steering, 3> inputs{{
        {sensitivities.defaultValue, deadZones.defaultValue},
        {sensitivities.defaultValue, stickDeadZones.defaultValue},
        {sensitivities.defaultValue, deadZones.defaultValue},
    }};
};

std::array<PlayerOptions::Steering, 3>& steerings() {
    return GameCore::current().get<SteeringChoices>().inputs;
}

std::size_t indexOf(PlayerOptions::Volume which) {
    return static_cast<std::size_t>(which);
}
std::size_t indexOf(SteeringInput input) {
    return static_cast<std::size_t>(input);
}

std::string sensitivityKey(SteeringInput input) {
    // For the stick this gives "steering_stick_sensitivity"; renaming an input in nameOf would cut
    // it off from its saved values.
    return "steering_" + std::string(PlayerOptions::nameOf(input)) + "_sensitivity";
}
std::string deadZoneKey(SteeringInput input) {
    return "steering_" + std::string(PlayerOptions::nameOf(input)) + "_deadzone";
}

float clamped(float value, OptionRange range) {
    // NaN needs its own case: comparisons with it are false, so std::clamp would hand it through.
    return std::isnan(value) ? range.defaultValue : std::clamp(value, range.min, range.max);
}

// Unlike with clamped, a value out of range becomes the default: a sensitivity of 3 passed to the
// setter ends as 2, but 3 found in the store reads as 1.
float stored(const std::string& key, OptionRange range) {
    return PreferenceStore::current().getFloatWithin(key, range.min, range.max, range.defaultValue);
}

// Applies without storing, so that setVolume and load can share it.
void applyVolume(PlayerOptions::Volume which, float volume) {
    switch (which) {
    case PlayerOptions::Volume::Master:
        SoundVolumes::setMaster(volume);
        break;
    case PlayerOptions::Volume::Music:
        SoundVolumes::set(SoundGroup::Music, volume);
        break;
    case PlayerOptions::Volume::Effects:
        SoundVolumes::set(SoundGroup::Effects, volume);
        break;
    }
}

} // namespace

float PlayerOptions::volume(Volume which) {
    switch (which) {
    case Volume::Master:
        return SoundVolumes::master();
    case Volume::Music:
        return SoundVolumes::of(SoundGroup::Music);
    case Volume::Effects:
        break;
    }
    return SoundVolumes::of(SoundGroup::Effects);
}

void PlayerOptions::setVolume(Volume which, float volume) {
    volume = clamped(volume, volumes);
    applyVolume(which, volume);
    PreferenceStore::current().setFloat(volumeKeys[indexOf(which)], volume);
}

PlayerOptions::Range PlayerOptions::volumeRange() {
    return volumes;
}

PlayerOptions::Steering PlayerOptions::steering(SteeringInput input) {
    return steerings()[indexOf(input)];
}

void PlayerOptions::setSteering(SteeringInput input, Steering steering) {
    steering.sensitivity = clamped(steering.sensitivity, sensitivities);
    // The range depends on the input because a NaN dead zone falls back to 0.15 for the stick and
    // to 0 for the others.
    steering.deadZone = clamped(steering.deadZone, deadZoneRange(input));
    // The run's copy takes the clamped values, the same ones that go to the store, so the next
    // load restores what is in effect now.
    steerings()[indexOf(input)] = steering;
    PreferenceStore::current().setFloat(sensitivityKey(input), steering.sensitivity);
    PreferenceStore::current().setFloat(deadZoneKey(input), steering.deadZone);
}

PlayerOptions::Range PlayerOptions::sensitivityRange() {
    return sensitivities;
}

PlayerOptions::Range PlayerOptions::deadZoneRange(SteeringInput input) {
    return input == SteeringInput::Stick ? stickDeadZones : deadZones;
}

float PlayerOptions::cameraDistance() {
    return SmoothFollow::distanceScale;
}

void PlayerOptions::setCameraDistance(float factor) {
    SmoothFollow::distanceScale = clamped(factor, cameraDistances);
    PreferenceStore::current().setFloat(cameraDistanceKey, SmoothFollow::distanceScale);
}

PlayerOptions::Range PlayerOptions::cameraDistanceRange() {
    return cameraDistances;
}

float PlayerOptions::renderScale() {
    return QualitySettings::current().renderScale;
}

void PlayerOptions::setRenderScale(float share) {
    share = clamped(share, renderScales);
    QualitySettings::setRenderScale(share);
    PreferenceStore::current().setFloat(renderScaleKey, share);
}

PlayerOptions::Range PlayerOptions::renderScaleRange() {
    return renderScales;
}

void PlayerOptions::load() {
    for (const Volume which : {Volume::Master, Volume::Music, Volume::Effects}) {
        applyVolume(which, stored(volumeKeys[indexOf(which)], volumes));
    }
    for (const SteeringInput input : {SteeringInput::Keyboard, SteeringInput::Stick, SteeringInput::Tilt}) {
        // Both parts are replaced together; a missing or unusable one takes its own default and
        // leaves the other as stored.
        steerings()[indexOf(input)] = {stored(sensitivityKey(input), sensitivities),
                                       stored(deadZoneKey(input), deadZoneRange(input))};
    }
    SmoothFollow::distanceScale = stored(cameraDistanceKey, cameraDistances);
    QualitySettings::setRenderScale(stored(renderScaleKey, renderScales));
}

// A run starts with the options the store holds.
HB_GAME_CORE_SETUP(playerOptions) {
    PlayerOptions::load();
}

std::string_view PlayerOptions::nameOf(SteeringInput input) {
    switch (input) {
    case SteeringInput::Keyboard:
        return "keyboard";
    case SteeringInput::Stick:
        return "stick";
    case SteeringInput::Tilt:
        break;
    }
    return "tilt";
}

} // namespace hb
