// The menu scene as the game loads it: the garage's carousel, ratings, purchases and drives, the
// mission map's tiles, the pages and the way back through them.
#include "app/PlaySession.hpp"
#include "gamecore/Vehicles.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RectTransform.hpp"
#include "player/PlayerModel.hpp"
#include "services/SoundEffects.hpp"
#include "ui/CarSelect.hpp"
#include "ui/CarView.hpp"
#include "ui/LoadingPage.hpp"
#include "ui/StateSwitcher.hpp"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <optional>

namespace hb::test {
namespace {

// Plays are counted per file path, and a sound that never played counts as 0. The counts are not
// tied to one test, so tests compare with a number taken beforehand.
int played(const char* sound) {
    const auto& counts = SoundEffects::playCounts();
    const auto found = counts.find(std::string("sounds/") + sound);
    return found != counts.end() ? found->second : 0;
}

// Each test opens the complete menu scene and works through the same calls as its buttons. The
// helpers read what the player would see: names, bars, states and texts.
class MenuScene : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(session.openMenu()); }

    // The instance is asked for on each call because loading the menu again replaces it, and a
    // kept reference would point into the old scene.
    MenuUI& menu() { return *MenuUI::instance(); }
    CarSelect& carousel() { return *CarSelect::instance(); }
    bool atRest() {
        // The carousel switches itself off once its flight is over, so being disabled is the sign
        // of rest. The limit keeps a flight that never ends from hanging the test.
        return session.framesUntil([this] { return !carousel().enabled(); }, 20.0);
    }
    // This is the vehicle being flown to, which changes with the tap and not with the arrival.
    std::string shown() { return carousel().selectedVehicle()->name(); }
    float bar(const char* row) {
        Transform* bar =
            menu().getElement("Properties")->transform().find(std::string(row) + "/PropertiesLoadBar");
        return bar->gameObject().getComponent<ui::Image>()->fillAmount;
    }
    bool shownState(const char* name) {
        return menu().getElement("VehicleState")->transform().find(name)->gameObject().activeSelf();
    }
    std::string nameplate() {
        return menu()
            .getElement<GameObject>("NameArea")
            ->transform()
            .find("Text")
            ->gameObject()
            .getComponent<ui::Text>()
            ->text;
    }
    // Next or previous until the vehicle of that catalogue position is shown, at rest.
    void showVehicle(int id) {
        // The goal moves with each call, without a frame, so the loop only queues moves. The id
        // must be a position in the catalogue, because the goal would never reach another number.
        while (carousel().goal() != id) {
            menu().nextVehicle();
        }
        ASSERT_TRUE(atRest());
    }

    PlaySession session;
};

TEST_F(MenuScene, TheHallHoldsTheCatalogueInItsOrderUnderTheirNames) {
    const std::vector<std::string> names = Vehicles::instance().getVehicleNames();
    // The sizes are asserted first because the loop below uses one index for both lists. There are
    // as many intermediate poses as vehicles, since the ring also needs one between the last and
    // the first.
    ASSERT_EQ(carousel().vehicles.size(), names.size());
    ASSERT_EQ(carousel().vehiclePoints.size(), names.size());
    ASSERT_EQ(carousel().middlePoints.size(), names.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
        EXPECT_EQ(carousel().vehicles[i]->name(), names[i]);
    }
}

TEST_F(MenuScene, TheCameraFliesStraightToTheFirstVehicleAndTheGarageShowsIt) {
    ASSERT_TRUE(atRest());
    EXPECT_EQ(carousel().currentPoint(), 0);
    const Transform& view = carousel().vehiclePoints[0]->transform();
    // The camera must end on the viewpoint itself, so the tolerance allows for no more than
    // rounding.
    EXPECT_LT(glm::distance(carousel().camera->position(), view.position()), 1e-4f);
    EXPECT_EQ(shown(), "Ford F550");
    EXPECT_EQ(Registry::getSelectedVehicle(), "Ford F550") << "what is shown is what is sold and driven";
    EXPECT_EQ(nameplate(), "Ford F550");
    EXPECT_TRUE(shownState("Owned"));
}

TEST_F(MenuScene, NextTwiceFliesThroughFourPosesAtTwiceTheSpeedToTheSecondVehicleOn) {
    ASSERT_TRUE(atRest());
    menu().nextVehicle();
    menu().nextVehicle();
    // Each step adds an intermediate pose and a viewpoint, so two steps make four. No frame has
    // run yet, and none of them has been used up.
    EXPECT_EQ(carousel().queuedPoses(), 4u);
    // The speed grows with the steps waiting, so a double move does not take twice as long.
    EXPECT_FLOAT_EQ(carousel().lerpSpeed(), 2.0f * carousel().stepLerpSpeed);
    EXPECT_EQ(shown(), "Cargostar 1710") << "the target, already while flying";
    ASSERT_TRUE(atRest());
    EXPECT_EQ(carousel().currentPoint(), 2);
    EXPECT_LT(
        glm::distance(carousel().camera->position(), carousel().vehiclePoints[2]->transform().position()),
        1e-4f);
}

TEST_F(MenuScene, PreviousAtTheFirstVehicleGoesRoundToTheLastThroughTheLastIntermediatePose) {
    ASSERT_TRUE(atRest());
    menu().previousVehicle();
    // The vehicle's name and its name plate differ by one letter. The first is the key used by the
    // catalogue and the second the text shown, so neither may be adjusted to the other.
    EXPECT_EQ(shown(), "Caterpiller 777");
    EXPECT_EQ(nameplate(), "Caterpillar 777") << "the name plate shows the brand after a move";
    // The last intermediate pose lies between the last vehicle and the first. Passing close to it
    // proves that the camera went round the end and not back through the whole hall.
    const Transform& between = carousel().middlePoints.back()->transform();
    EXPECT_TRUE(session.framesUntil(
        [&] { return glm::distance(carousel().camera->position(), between.position()) < 0.2f; }));
    ASSERT_TRUE(atRest());
    EXPECT_EQ(carousel().currentPoint(), 13);
}

TEST_F(MenuScene, NextAndAtOnceBackReturnsStraightToTheVehicleItLeft) {
    ASSERT_TRUE(atRest());
    menu().nextVehicle();
    // One frame puts the camera on its way, so the step back meets a flight in progress.
    session.frames(1);
    menu().previousVehicle();
    // A normal step would queue two poses. Turning round drops what was left of the flight and
    // goes directly to the viewpoint.
    EXPECT_EQ(carousel().queuedPoses(), 1u) << "only the viewpoint left behind";
    ASSERT_TRUE(atRest());
    EXPECT_EQ(carousel().currentPoint(), 0);
    EXPECT_EQ(shown(), "Ford F550");
}

TEST_F(MenuScene, DraggingOrbitsTheCameraAroundTheVehicleOnlyAtRest) {
    menu().openPage("GaragePage");
    ASSERT_TRUE(atRest());
    CarView& view = *CarView::instance();
    ASSERT_TRUE(view.dragEnabled());
    const Vec3 vehicle = carousel().selectedVehicle()->transform().position();
    // The distance to the vehicle is taken before the drag, since an orbit has to keep it while
    // the position changes.
    const float radius = glm::distance(carousel().camera->position(), vehicle);
    ui::PointerEvent drag;
    drag.delta = {200.0f, 0.0f};
    const Vec3 before = carousel().camera->position();
    view.onDrag(drag);
    EXPECT_GT(glm::distance(carousel().camera->position(), before), 1.0f);
    EXPECT_NEAR(glm::distance(carousel().camera->position(), vehicle), radius, 1e-3f) << "round the vehicle";
    menu().nextVehicle();
    // Dragging is blocked as soon as a move is requested, before any frame, so it cannot pull the
    // camera off its path.
    EXPECT_FALSE(view.dragEnabled());
    const Vec3 moving = carousel().camera->position();
    // The same drag that moved the camera by more than one unit above must now leave it exactly
    // where it is.
    view.onDrag(drag);
    EXPECT_EQ(carousel().camera->position(), moving);
}

TEST_F(MenuScene, RatingBarsShowTwelfthsAndAFullBarAboveOne) {
    struct Case {
        int vehicle;
        const char* row;
        float fill;
    };
    // A rating is multiplied by 12, rounded to whole twelfths and held at 12. So 0.9 gives 10.8
    // and then 11, while 3.0 would give 36 and stays at a full bar.
    const std::vector<Case> cases = {
        {0, "BreaksProperty", 5.0f / 12},    // 0.4: 4.8 rounds to 5
        {0, "SpeedProperty", 1.0f},          // 1.0
        {0, "EngineProperty", 1.0f / 12},    // 0.1: 1.2 rounds to 1
        {2, "SpeedProperty", 6.0f / 12},     // 0.5: a half bar
        {3, "EngineProperty", 2.0f / 12},    // 0.2
        {6, "ControlsProperty", 11.0f / 12}, // 0.9: 10.8 rounds to 11
        {12, "EngineProperty", 1.0f},        // 3.0: full, not beyond
    };
    // The cases are sorted by vehicle, so the carousel only ever moves forward and the rows of one
    // vehicle need no flight between them.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.vehicle) + " " + c.row);
        showVehicle(c.vehicle);
        EXPECT_NEAR(bar(c.row), c.fill, 1e-6f);
    }
}

TEST_F(MenuScene, BuyingSpendsThePriceOnceAndWithoutTheMoneyChangesNothing) {
    PlayerModel& player = PlayerModel::instance();
    menu().openPage("GaragePage");
    showVehicle(1); // Belarus 922, 5500
    EXPECT_TRUE(shownState("OnSale"));
    EXPECT_EQ(menu()
                  .getElement("VehicleState")
                  ->transform()
                  .find("OnSale/Price")
                  ->gameObject()
                  .getComponent<ui::Text>()
                  ->text,
              "5500$");
    // The balance equals the price, which checks the limit and makes a second charge impossible to
    // miss.
    player.setMoney(5500);
    menu().buyVehicle();
    EXPECT_EQ(player.money(), 0) << "exactly the price";
    // Ownership is stored under the vehicle's position in the catalogue, so reordering the
    // catalogue would hand it to another vehicle.
    EXPECT_EQ(PreferenceStore::current().getInt("is_1_owned"), 1);
    EXPECT_TRUE(shownState("Owned"));
    EXPECT_EQ(menu().moneyTexts[0]->text, "0$");
    const int fails = played("button_click_fail.wav");
    // A second purchase of the same vehicle only plays the failure sound.
    menu().buyVehicle();
    EXPECT_EQ(played("button_click_fail.wav"), fails + 1) << "owned: nothing to pay for";
    // The next vehicle is not owned and the balance is 0, so this refusal has a different cause
    // but the same sound.
    showVehicle(2);
    menu().buyVehicle();
    EXPECT_EQ(played("button_click_fail.wav"), fails + 2);
    EXPECT_EQ(player.money(), 0);
    EXPECT_FALSE(Vehicles::instance().getByIndex(2)->isOwned());
    EXPECT_TRUE(shownState("OnSale"));
}

TEST_F(MenuScene, ADriveWithoutMovingTheCarouselDrivesTheVehicleShown) {
    // The stored selection and the vehicle on show are made to disagree. The drive has to follow
    // the carousel, which still stands at the first vehicle, and correct the stored name.
    Registry::setSelectedVehicle("Man TGX"); // stored before, not shown
    menu().testDrive("");
    // The loading page is up before any frame has passed, so it covers the menu while the level
    // loads.
    EXPECT_TRUE(menu().pages[menu().getPage("LoadingPage")]->activeSelf());
    ASSERT_TRUE(session.untilTheNextLevelScene());
    // The vehicle must have reached the level itself, not only the registry.
    EXPECT_EQ(GameManager::instance().getCurrentLevel().vehicle, "Ford F550");
    EXPECT_EQ(Registry::getSelectedVehicle(), "Ford F550");
    EXPECT_TRUE(GameManager::instance().testDrive);
    EXPECT_EQ(GameManager::instance().concreteScene, "Mountains");
}

// By the FREE ROAM button the whole world shows, with the truck where the last free-roam drive left it
// and turned as it stood; before any drive, at the middle of the loop's north side, pointing north.
TEST_F(MenuScene, TheGarageMapShowsWhereFreeRoamResumes) {
    struct Case {
        const char* what;
        std::optional<Vec3> position;
        float yaw;
        Vec3 shown; // world point the marker must stand on
    };
    // The case without a saved position has to come first, because the positions saved by the
    // later ones stay for the rest of the session. The height of 12 in the second case must not
    // influence the marker.
    const std::vector<Case> cases = {
        {"nothing saved", std::nullopt, 0.0f, {250, 0, 250}},
        {"in the town, heading east", Vec3(900, 12, 60), 90.0f, {900, 0, 60}},
        {"the low west corner", Vec3(-512, 0, -420), 180.0f, {-512, 0, -420}},
    };
    menu().openPage("GaragePage");
    const GameObject& map =
        menu().getElement("VehicleState")->transform().find("Owned/FreeRoamMap")->gameObject();
    const auto& window =
        map.transform().find("Frame/MapWindow")->gameObject().getComponent<ui::RectTransform>();
    const Transform& car = *map.transform().find("Frame/MapWindow/CarPoint");
    // The expected marker is worked out from the window's actual size, so the test holds for any
    // layout.
    const Vec2 size = window->rect().size();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without a position nothing is saved at all, and the map has to choose its own place.
        if (c.position) {
            PlayerModel::instance().setLastPosition(*c.position);
            PlayerModel::instance().setLastRotation({0, c.yaw, 0});
        }
        session.frames(1);
        ASSERT_TRUE(map.activeInHierarchy());
        // The picture fits the window exactly: the world's rectangle (-512, -420) + (2048, 880).
        const Vec2 expected{(c.shown.x + 512) / 2048 * size.x, (c.shown.z + 420) / 880 * size.y};
        const Vec2 at = car.gameObject().getComponent<ui::RectTransform>()->anchoredPosition();
        EXPECT_NEAR(at.x, expected.x, 0.01f);
        EXPECT_NEAR(at.y, expected.y, 0.01f);
        // Yaw turns clockwise seen from above and the marker's z angle turns the other way, so the
        // two must cancel out. The remainder treats a sum of 360, as in the last case, like 0.
        EXPECT_NEAR(std::remainder(car.localEulerAngles().z + c.yaw, 360.0f), 0.0f, 0.01f)
            << "turned by its yaw";
    }
}

// A vehicle standing in the hall without a truck to drive (its asset not built) is refused with a
// message; the menu stays where it was.
TEST_F(MenuScene, AVehicleWithoutATruckToDriveSaysSoAndStaysInTheGarage) {
    menu().openPage("GaragePage");
    ASSERT_TRUE(atRest());
    // Renaming the vehicle gives it a name for which no truck exists, without changing the
    // catalogue.
    carousel().selectedVehicle()->setName("Prototype 1");
    const int fails = played("button_click_fail.wav");
    menu().startGame("");
    session.frames(2);
    const GameObject& message = *menu().getElement("GarageMessage");
    EXPECT_TRUE(message.activeSelf());
    EXPECT_EQ(message.getComponentInChildren<ui::Text>()->text,
              "The Prototype 1 is still in the workshop: it cannot be driven yet.");
    EXPECT_EQ(played("button_click_fail.wav"), fails + 1);
    EXPECT_EQ(menu().currentPage(), menu().getPage("GaragePage"));
    // Loading a scene would have created another menu, so finding the same instance proves that
    // this one stayed.
    EXPECT_EQ(MenuUI::instance(), &menu()) << "no scene load";
}

TEST_F(MenuScene, TheMissionMapLocksEachLevelUntilTheOneBeforeHasAStar) {
    std::shared_ptr<Level> first = Levels::instance().getByIndex(0);
    // An experience of 2 gives the first level two stars. That is enough to open the second level,
    // but the second has none itself, so everything from the third on stays locked.
    first->setExperience(2);
    menu().openPage("MissionsPage");
    session.frames(1);
    const MissionObject& open = session.tile(0);
    EXPECT_EQ(open.name->text, first->name);
    EXPECT_TRUE(open.stars[0]->activeSelf());
    EXPECT_TRUE(open.stars[1]->activeSelf());
    EXPECT_FALSE(open.stars[2]->activeSelf());
    const auto& looks = open.stateSwitcher->states;
    // The tile shows one look per game type. The active one is searched for and compared by name,
    // so the order of the looks does not matter.
    const auto look = std::find_if(looks.begin(), looks.end(),
                                   [](const Handle<GameObject>& state) { return state->activeSelf(); });
    // Asserted before use, because a tile without an active look would leave nothing to read the
    // name from.
    ASSERT_NE(look, looks.end());
    EXPECT_EQ((*look)->name(), first->gameType()) << "the game type's look";
    EXPECT_EQ(session.tile(1).name->text, Levels::instance().getByIndex(1)->name);
    for (std::size_t id = 2; id < Levels::instance().levels.size(); ++id) {
        SCOPED_TRACE(id);
        const MissionObject& locked = session.tile(static_cast<int>(id));
        EXPECT_EQ(locked.name->text, "Locked");
        for (const Handle<GameObject>& star : locked.stars) {
            EXPECT_FALSE(star->activeSelf());
        }
    }
    const int fails = played("button_click_fail.wav");
    // The tap on a locked tile goes through the normal start call, which has to refuse it: one
    // failure sound, the same page, and no change of level.
    session.tile(2).startMission();
    session.frames(2);
    EXPECT_EQ(played("button_click_fail.wav"), fails + 1);
    EXPECT_EQ(menu().currentPage(), menu().getPage("MissionsPage")) << "no loading page";
    // There may be no current level at all, so the pointer is tested before its number is read.
    EXPECT_FALSE(GameManager::instance().currentLevel && GameManager::instance().currentLevel->id() == 2);
}

// Back from the eleventh level the mission map opens with the twelfth tile in view.
TEST_F(MenuScene, BackFromAMissionTheMapShowsTheTileAfterIt) {
    // Counted from 0, so 10 is the eleventh level. The constant hides the sound helper of the same
    // name within this test.
    constexpr int played = 10;
    // Each level up to the one played gets a star, which unlocks the tile that follows it.
    for (int id = 0; id <= played; ++id) {
        Levels::instance().getByIndex(id)->setExperience(1);
    }
    // The current level has to be set before the menu is loaded again, since the new scene uses it
    // to choose its first page and scroll position.
    GameManager::instance().setCurrentLevel(played);
    ASSERT_TRUE(session.openMenu());
    EXPECT_EQ(menu().currentPage(), menu().getPage("MissionsPage"));
    session.frames(2);
    const ui::Rect window =
        GameObject::find("MissionWindow")->getComponent<ui::RectTransform>()->worldBounds();
    const ui::Rect next = session.tile(played + 1).getComponent<ui::RectTransform>()->worldBounds();
    // The tile must lie inside the window from bottom to top. One unit of slack at the top allows
    // for rounding in the layout.
    EXPECT_GE(next.y, window.y);
    EXPECT_LE(next.y + next.height, window.y + window.height + 1.0f);
    EXPECT_EQ(session.tile(played + 1).name->text, Levels::instance().getByIndex(played + 1)->name);
    // The mission map was not opened from the home page here, yet going back has to lead there.
    menu().goBack();
    EXPECT_EQ(menu().currentPage(), 0);
}

TEST_F(MenuScene, BackGoesThroughThePagesOpenedAndAsksOnTheHomePage) {
    GameObject& question = *menu().getElement("QuitDialog");
    // Two pages on top of the home page give a history of two steps, which the calls below take
    // back one at a time.
    menu().openPage("MissionsPage");
    menu().openPage("SettingsPage");
    EXPECT_FALSE(menu().title->activeSelf());
    EXPECT_TRUE(menu().backButton->activeSelf());
    menu().goBack();
    EXPECT_EQ(menu().currentPage(), menu().getPage("MissionsPage"));
    EXPECT_TRUE(menu().pages[menu().getPage("MissionsPage")]->activeSelf());
    EXPECT_FALSE(menu().pages[menu().getPage("SettingsPage")]->activeSelf());
    menu().goBack();
    EXPECT_EQ(menu().currentPage(), 0);
    EXPECT_TRUE(menu().title->activeSelf());
    EXPECT_FALSE(menu().backButton->activeSelf());
    EXPECT_FALSE(question.activeSelf());
    // With no page left to close, going back opens the question, and going back once more closes
    // it. Neither of them ends the run.
    menu().goBack();
    EXPECT_TRUE(question.activeSelf()) << "asks before quitting";
    menu().goBack();
    EXPECT_FALSE(question.activeSelf());
    EXPECT_FALSE(session.run.world.quitRequested());
    // The question is opened again before the answer, since only the confirmation may request the
    // quit.
    menu().goBack();
    menu().confirmQuit();
    EXPECT_TRUE(session.run.world.quitRequested());
}

TEST_F(MenuScene, ThePageOfAnUnknownNameClosesThePagesAndLeavesTitleAndBackButton) {
    menu().openPage("MissionsPage");
    // The name matches no page, so none is shown. The back button has to remain, as it is the way
    // out of the empty screen.
    menu().openPage("NoSuchPage");
    for (const Handle<GameObject>& page : menu().pages) {
        EXPECT_FALSE(page->activeSelf()) << page->name();
    }
    EXPECT_TRUE(menu().backButton->activeSelf());
    EXPECT_FALSE(menu().title->activeSelf());
}

// The strip runs on the wall clock, so it also moves while time stands still, and it wraps without
// moving its icons against each other.
TEST_F(MenuScene, TheLoadingStripScrollsWhileTimeStandsStillAndWrapsWithoutAJump) {
    menu().openPage("LoadingPage");
    LoadingPage& strip = *findObjectOfType<LoadingPage>();
    // At time scale 0 a strip moved by game time would stand still, so the wrap below would never
    // come.
    Time::setTimeScale(0.0f);
    // The distance is measured between world positions of the first two icons, which shows a jump
    // of one icon against the other even while the whole strip moves.
    const auto spacing = [&] {
        const Transform& icons = strip.icons->transform();
        return icons.child(1)->position().x - icons.child(0)->position().x;
    };
    const float gap = spacing();
    const float start = strip.icons->anchoredPosition().x;
    bool wrapped = false;
    float last = start;
    // The limit makes a strip that never wraps fail after 400 frames instead of running forever.
    for (int i = 0; i < 400 && !wrapped; ++i) {
        session.frames(1);
        const float now = strip.icons->anchoredPosition().x;
        // The strip moves towards larger x, so a smaller value than in the last frame means that
        // it has started over.
        wrapped = now < last;
        last = now;
        EXPECT_NEAR(spacing(), gap, 1e-3f);
    }
    EXPECT_TRUE(wrapped);
    // The time scale is global and would otherwise stay at 0 after this test.
    Time::setTimeScale(1.0f);
}

} // namespace
} // namespace hb::test
