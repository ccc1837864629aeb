// The settings page's options: what the page shows and stores, and what the next driving scene makes
// of them.
#include "player/Settings.hpp"

#include "app/PlaySession.hpp"
#include "platform/kit/ShowFPS.hpp"
#include "platform/render/QualitySettings.hpp"
#include "platform/render/RenderSettings.hpp"
#include "player/SettingsLoader.hpp"

#include <gtest/gtest.h>

namespace hb::test {
namespace {

// Each test gets its own session. The page pointer stays null until open() has found the page, so
// a test must call open() before it touches a control.
class SettingsPage : public testing::Test {
protected:
    // Options the page is expected to show must be stored before this call. A later call looks the
    // page up again and replaces the old pointer.
    void open() {
        ASSERT_TRUE(session.openMenu());
        MenuUI::instance()->openPage("SettingsPage");
        session.frames(1);
        page = findObjectOfType<Settings>();
        ASSERT_NE(page, nullptr);
    }
    PreferenceStore& store() { return PreferenceStore::current(); }

    PlaySession session;
    Settings* page = nullptr;
};

TEST_F(SettingsPage, AFirstVisitStores720AndShowsTheStoredOptions) {
    // A stored 3 means on, so ShowFPS reads as on here, while the 1 under SunShaft reads as off.
    store().setInt("ShowFPS", 3);
    store().setInt("SunShaft", 1); // only 3 is on
    store().setFloat("ViewDistance", 640.0f);
    store().setInt("Quality", 2); // no label of its own
    open();
    EXPECT_EQ(store().getInt("Resolution"), 720);
    EXPECT_EQ(page->resolutionState->text, "720P");
    EXPECT_TRUE(page->ShowFPS->isOn());
    EXPECT_FALSE(page->sunShaft->isOn());
    // No Fog value was stored above, so this checks the default rather than a stored choice.
    EXPECT_TRUE(page->fog->isOn()) << "a new player's fog";
    EXPECT_FLOAT_EQ(page->viewDistance->value(), 640.0f);
    EXPECT_EQ(page->qualityState->text, "Custom") << "the designer's text stays";
}

TEST_F(SettingsPage, QualityAndResolutionButtonsStoreAndNameTheirChoice) {
    open();
    struct Case {
        int quality;
        const char* label;
    };
    // Each choice must reach three places in the same call: the store, the active quality level
    // and the label.
    for (const Case& c : {Case{0, "Fastest"}, Case{3, "Good"}, Case{5, "Fantastic"}}) {
        page->SetQualityLevel(c.quality);
        EXPECT_EQ(store().getInt("Quality"), c.quality);
        EXPECT_EQ(QualitySettings::qualityLevel(), c.quality);
        EXPECT_EQ(page->qualityState->text, c.label);
    }
    page->SetResolution(1080);
    EXPECT_EQ(store().getInt("Resolution"), 1080);
    EXPECT_EQ(page->resolutionState->text, "1080P");
    // The P suffix is not added to each height: 1080 reads "1080P", but 506 stays a bare number.
    page->SetResolution(506);
    EXPECT_EQ(page->resolutionState->text, "506");
}

TEST_F(SettingsPage, AToggleSwitchedTwiceInOneFrameStoresItsLastStateByTheEndOfThatFrame) {
    open();
    ui::Toggle& overlay = *page->Overlay;
    // Three switches end in on, so one frame later the store must hold 3, the value for on.
    overlay.setIsOn(true);
    overlay.setIsOn(false);
    overlay.setIsOn(true);
    EXPECT_EQ(store().getInt("Overlay"), 0) << "not before the end of the frame";
    session.frames(1);
    EXPECT_EQ(store().getInt("Overlay"), 3);
    page->fog->setIsOn(false);
    session.frames(1);
    EXPECT_EQ(store().getInt("Fog"), 0);
}

// What the page stored, the next driving scene applies when it starts.
TEST_F(SettingsPage, TheNextDrivingSceneAppliesWhatThePageStored) {
    struct Case {
        const char* label;
        bool on;
        float viewDistance;
        float farClip;
    };
    const std::vector<Case> cases = {
        {"everything on, far", true, 1200.0f, 1200.0f},
        {"everything off, at the least distance: the scene's own", false, 100.0f, 900.0f},
    };
    // Both cases run in one session, so the second must overwrite the options that the first one
    // stored as on.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        open();
        for (ui::Toggle* toggle :
             {page->fog.get(), page->Overlay.get(), page->ShowFPS.get(), page->AmbientSound.get()}) {
            toggle->setIsOn(c.on);
        }
        page->viewDistance->setValue(c.viewDistance);
        // The toggles reach the store at the end of a frame, so this frame has to pass before the
        // level is launched.
        session.frames(1);
        ASSERT_TRUE(session.launchLevel(0));
        session.frames(2);
        const SettingsLoader& loader = *findObjectOfType<SettingsLoader>();
        EXPECT_EQ(RenderSettings::active()->fog, c.on);
        EXPECT_EQ(loader.overlay->activeSelf(), c.on);
        EXPECT_EQ(loader.AmbiantSound->isPlaying(), c.on);
        EXPECT_EQ(findObjectOfType<ShowFPS>()->shown(), c.on);
        // A distance of 1200 becomes the camera's far clip, whereas the least one, 100, leaves the
        // scene's 900 in place.
        EXPECT_FLOAT_EQ(loader.mainCamera->farClipPlane, c.farClip);
    }
}

} // namespace
} // namespace hb::test
