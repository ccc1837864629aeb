/*
 * Checks the settings menu's option handlers from the call to all their effects: the stored
 * string, the reported event, the two selectors and the click sound. Each setting has an active
 * and an inactive selector, and choosing option i shows state i in the first and the other state
 * in the second. The fixture builds these objects by hand and clears the event list, so a test
 * sees only the events it causes.
 */
#include "ui/MainSettingsChanger.hpp"

#include "platform/audio/AudioDevice.hpp"
#include "platform/audio/AudioSource.hpp"
#include "player/FreshRun.hpp"
#include "player/GameSettings.hpp"
#include "services/SoundEffects.hpp"

#include <gtest/gtest.h>

namespace hb::test {
namespace {

// The menu's selectors: each shows one of two state objects.
class MainSettingsChangerTest : public testing::Test {
protected:
    MainSettingsChangerTest() {
        changer.activeControlTypeSelector = &selector("active control");
        changer.inactiveControlTypeSelector = &selector("inactive control");
        changer.activeSpeedUnitSelector = &selector("active unit");
        changer.inactiveSpeedUnitSelector = &selector("inactive unit");
        // The sound object stays out of the scene until its clip is set, so that it wakes
        // complete.
        GameObject& sounds = GameObject::createUnattached("Sounds");
        sounds.addComponent<AudioSource>();
        sounds.addComponent<SoundEffects>().buttonClick2 = {"sounds/button_click2.wav"};
        run.world.attach(sounds, *run.world.activeScene());
        // Comes last, so that events from the set-up are not counted.
        AnalyticsService::current().clearEvents();
    }

    StateSwitcher& selector(const std::string& name) {
        StateSwitcher& switcher = GameObject::create(name).addComponent<StateSwitcher>();
        for (int i = 0; i < 2; ++i) {
            GameObject& state = GameObject::create(name + " " + std::to_string(i));
            // Both states start active, so a selector that was never switched does not pass for
            // one showing a single state.
            state.transform().setParent(&switcher.transform());
            switcher.states.push_back(&state);
        }
        return switcher;
    }

    // The index of the one state shown, or -1.
    static int shown(const Handle<StateSwitcher>& switcher) {
        int index = -1;
        for (std::size_t i = 0; i < switcher->states.size(); ++i) {
            if (switcher->states[i]->activeSelf()) {
                // The first active state gives its index and a further one turns the result into
                // -2, so two states shown at once can never match an expected index.
                index = index == -1 ? static_cast<int>(i) : -2;
            }
        }
        return index;
    }

    // Members are built in this order, and the changer needs the run's world to exist when its
    // object is created.
    FreshRun run;
    AudioDevice device{AudioOutput::Silent};
    MainSettingsChanger& changer = GameObject::create("Settings").addComponent<MainSettingsChanger>();
};

TEST_F(MainSettingsChangerTest, AControlTypeIsShownStoredReportedAndClicked) {
    // Taken as a difference, because sources may already be in use before the tap.
    const std::size_t sounds = device.sourcesInUse();
    changer.changeControlType(1);
    EXPECT_EQ(run.store().getString("ControlType"), "SWheel");
    EXPECT_EQ(GameSettings::getControlType(), GameSettings::controlType::SWheel);
    EXPECT_EQ(analyticsNames(), std::vector<std::string>{"Set SWheel"});
    EXPECT_EQ(shown(changer.activeControlTypeSelector), 1);
    // The inactive selector shows the option that was not chosen, here 0.
    EXPECT_EQ(shown(changer.inactiveControlTypeSelector), 0);
    EXPECT_EQ(device.sourcesInUse(), sounds + 1);

    // Going back to the first option shows that the stored value is overwritten and that each
    // change adds its own event.
    changer.changeControlType(0);
    EXPECT_EQ(run.store().getString("ControlType"), "LRButtons");
    EXPECT_EQ(analyticsNames(), (std::vector<std::string>{"Set SWheel", "Set LRButtons"}));
    EXPECT_EQ(shown(changer.activeControlTypeSelector), 0);
    EXPECT_EQ(shown(changer.inactiveControlTypeSelector), 1);
}

TEST_F(MainSettingsChangerTest, ASpeedUnitIsShownStoredAndReported) {
    changer.changeSpeedUnit(1);
    EXPECT_EQ(run.store().getString("SpeedUnits"), "MPH");
    changer.changeSpeedUnit(0);
    EXPECT_EQ(run.store().getString("SpeedUnits"), "KMH");
    EXPECT_EQ(analyticsNames(), (std::vector<std::string>{"Set MPH", "Set KMH"}));
    EXPECT_EQ(shown(changer.activeSpeedUnitSelector), 0);
    EXPECT_EQ(shown(changer.inactiveSpeedUnitSelector), 1);
}

TEST_F(MainSettingsChangerTest, AnOptionThatDoesNotExistIsReportedAndChangesNothing) {
    // 2 and -1 lie just outside the two valid options, one on each side.
    changer.changeControlType(2);
    changer.changeSpeedUnit(-1);
    // Asking for the key itself shows that nothing was written, which a default value could hide.
    EXPECT_FALSE(run.store().hasKey("ControlType"));
    EXPECT_FALSE(run.store().hasKey("SpeedUnits"));
    EXPECT_TRUE(analyticsNames().empty());
    EXPECT_TRUE(logged("MainSettingsChanger.changeControlType: option 2 does not exist (0 or 1)"));
    EXPECT_TRUE(logged("MainSettingsChanger.changeSpeedUnit: option -1 does not exist (0 or 1)"));
}

TEST_F(MainSettingsChangerTest, ButtonsReachTheChangesByName) {
    // The method is found by its name as text, so renaming it in the code alone would break the
    // buttons that use it.
    EXPECT_TRUE(changer.callByName("changeSpeedUnit", 1));
    EXPECT_EQ(run.store().getString("SpeedUnits"), "MPH");
}

} // namespace
} // namespace hb::test
