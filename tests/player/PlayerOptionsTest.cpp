/*
 * Checks the player's options for sound, steering, camera distance and render scale. A setter
 * stores the value and passes it on at once to the sound, camera or quality settings that use it,
 * and a new run takes it from the store again. Values out of range are treated by where they come
 * from: those given to a setter are pulled to the nearest limit, those found in the store are
 * replaced by the default and reported.
 */
#include "player/PlayerOptions.hpp"

#include "platform/audio/SoundVolumes.hpp"
#include "platform/kit/SmoothFollow.hpp"
#include "platform/render/QualitySettings.hpp"
#include "player/FreshRun.hpp"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace hb::test {
namespace {

using Volume = PlayerOptions::Volume;
using SteeringInput = PlayerOptions::SteeringInput;

// Set once, effective at once, stored, and the same in the next run of the application.
TEST(PlayerOptions, TakeEffectAtOnceAndComeBackInTheNextRun) {
    FreshRun run;
    PlayerOptions::setVolume(Volume::Master, 0.25f);
    PlayerOptions::setVolume(Volume::Music, 0.0f);
    PlayerOptions::setVolume(Volume::Effects, 0.5f);
    PlayerOptions::setSteering(SteeringInput::Stick, {1.5f, 0.3f});
    PlayerOptions::setCameraDistance(1.4f);
    PlayerOptions::setRenderScale(0.5f);
    // Used before and after the restart, so both runs are held to the same values. Apart from
    // steering, it looks at the settings the game works with and not at the options' own getters.
    const auto expectSet = [] {
        EXPECT_FLOAT_EQ(SoundVolumes::master(), 0.25f);
        EXPECT_FLOAT_EQ(SoundVolumes::of(SoundGroup::Music), 0.0f);
        EXPECT_FLOAT_EQ(SoundVolumes::of(SoundGroup::Effects), 0.5f);
        EXPECT_FLOAT_EQ(PlayerOptions::steering(SteeringInput::Stick).sensitivity, 1.5f);
        EXPECT_FLOAT_EQ(PlayerOptions::steering(SteeringInput::Stick).deadZone, 0.3f);
        EXPECT_FLOAT_EQ(SmoothFollow::distanceScale, 1.4f);
        EXPECT_FLOAT_EQ(QualitySettings::current().renderScale, 0.5f);
    };
    expectSet();
    EXPECT_FLOAT_EQ(run.store().getFloat("volume_master"), 0.25f);
    EXPECT_FLOAT_EQ(run.store().getFloat("steering_stick_deadzone"), 0.3f);
    EXPECT_FLOAT_EQ(run.store().getFloat("render_scale"), 0.5f);

    run.restart();
    expectSet();
}

TEST(PlayerOptions, AFreshStoreGivesTheDefaults) {
    FreshRun run;
    for (const Volume which : {Volume::Master, Volume::Music, Volume::Effects}) {
        EXPECT_EQ(PlayerOptions::volume(which), 1.0f);
    }
    EXPECT_EQ(PlayerOptions::steering(SteeringInput::Keyboard).deadZone, 0.0f);
    EXPECT_EQ(PlayerOptions::steering(SteeringInput::Stick).deadZone, 0.15f);
    EXPECT_EQ(PlayerOptions::steering(SteeringInput::Tilt).sensitivity, 1.0f);
    EXPECT_EQ(PlayerOptions::cameraDistance(), 1.0f);
    EXPECT_EQ(PlayerOptions::renderScale(), 1.0f);
    // A missing key is normal on a fresh store, so falling back to the defaults reports nothing.
    EXPECT_TRUE(Log::history().empty());
}

// What the page sends beyond a range is clamped; what the store holds beyond it reads as the default.
TEST(PlayerOptions, ValuesOutsideTheirRange) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    FreshRun run;
    PlayerOptions::setVolume(Volume::Master, 4.0f);
    PlayerOptions::setRenderScale(0.1f);
    // NaN has no nearest limit, so it ends up as the default 1.0.
    PlayerOptions::setCameraDistance(nan);
    // Both parts are pulled into range separately: the sensitivity rises from 0 to 0.5 and the
    // dead zone drops from 0.9 to 0.5.
    PlayerOptions::setSteering(SteeringInput::Tilt, {0.0f, 0.9f});
    EXPECT_EQ(PlayerOptions::volume(Volume::Master), 1.0f);
    EXPECT_EQ(PlayerOptions::renderScale(), 0.5f);
    EXPECT_EQ(PlayerOptions::cameraDistance(), 1.0f);
    EXPECT_EQ(PlayerOptions::steering(SteeringInput::Tilt).sensitivity, 0.5f);
    EXPECT_EQ(PlayerOptions::steering(SteeringInput::Tilt).deadZone, 0.5f);

    // Written past the setters, which would have clamped the numbers. The restart comes
    // afterwards, so the options are taken from these entries.
    run.store().setFloat("volume_music", -1.0f);
    run.store().setString("camera_distance", "far");
    run.store().setFloat("render_scale", nan);
    run.store().setFloat("steering_keyboard_sensitivity", 9.0f);
    run.restart();
    // The default, not the nearest limit: clamping -1 would have given silence.
    EXPECT_EQ(PlayerOptions::volume(Volume::Music), 1.0f);
    EXPECT_EQ(PlayerOptions::cameraDistance(), 1.0f);
    EXPECT_EQ(PlayerOptions::renderScale(), 1.0f);
    EXPECT_EQ(PlayerOptions::steering(SteeringInput::Keyboard).sensitivity, 1.0f);
    // The restart cleared the history, so these are the reports for the four bad entries above,
    // and reading the options has added no more.
    EXPECT_EQ(Log::history().size(), 4u) << "each unusable stored value is reported once";
}

} // namespace
} // namespace hb::test
