/*
 * Drives on-screen control items with simulated touches and checks what they write into
 * InputManager::controls() and how they look meanwhile. The fixture makes a GameMenuManager that
 * holds the two sprites and the wait time, item() builds an item at the screen's centre, and
 * press, hold and lift each carry the touch on by one frame. A FlagReader samples a control flag
 * from inside the frame, for flags that are cleared before the test body runs again. Items share
 * one spot, so a test that needs a second one destroys the first.
 */
#include "controls/UI_Item.hpp"

#include "TouchFixture.hpp"
#include "ui/GameMenuManager.hpp"

#include <functional>
#include <vector>

namespace hb::test {
namespace {

// Writes down a flag of the control state in every frame update, as the scene controller reads it.
class FlagReader : public Behaviour {
    HB_BEHAVIOUR(FlagReader, Behaviour)
public:
    // A flag that lasts one frame is already false when press() returns, so it has to be sampled
    // from an update. The read function must be set before the next frame, because calling an
    // empty std::function throws.
    void update() override { seen.push_back(read()); }
    std::function<bool()> read;
    std::vector<bool> seen;
};

HB_DEFINE_BEHAVIOUR(FlagReader) {}

using Type = UI_Item::Type;

class UI_ItemTest : public TouchTest {
protected:
    // The menu exists before any item is made. Its two sprites differ, so a test can tell the
    // pressed look from the resting one.
    UI_ItemTest() {
        GameObject& ui = GameObject::create("UI");
        menu = &ui.addComponent<GameMenuManager>();
        menu->activeSprite = ui::Sprite{{"ui/pressed.png"}};
        menu->inactiveSprite = ui::Sprite{{"ui/rest.png"}};
        menu->waitTime = 0.1f;
    }

    // An item of 100 x 100 at the screen's centre with a look picture as its first child.
    UI_Item& item(const std::string& name, Type type, bool reverse = false,
                  const std::string& lookName = "Look") {
        GameObject& object = picture(name, centre, 100);
        GameObject& look = GameObject::create(lookName);
        look.transform().setParent(&object.transform(), false);
        // The look takes no touches itself, so a press reaches the item's own picture.
        look.addComponent<ui::Image>().raycastTarget = false;
        UI_Item& it = object.addComponent<UI_Item>();
        it.itemType = type;
        it.reverse = reverse;
        it.sizeChange = 1.2f;
        // The frame runs after the type, direction and size are set, so the item's first update
        // works with them.
        frames(1);
        return it;
    }

    FlagReader& reader(std::function<bool()> read) {
        FlagReader& r = GameObject::create("Reader").addComponent<FlagReader>();
        r.read = std::move(read);
        return r;
    }

    static float width(const UI_Item& it) { return it.getComponent<ui::RectTransform>()->rect().width; }

    const Vec2 centre{640, 360};
    GameMenuManager* menu = nullptr;
};

TEST_F(UI_ItemTest, HoldableReportsWhileHeld) {
    struct Case {
        bool reverse;
        bool whilePressed;
    };
    for (const Case c : {Case{false, true}, Case{true, false}}) {
        SCOPED_TRACE(c.reverse ? "reversed" : "plain");
        // Starts the flag at the opposite of what the press should give, so the check after the
        // press passes only if the flag was really written.
        InputManager::controls().horn = !c.whilePressed;
        UI_Item& horn = item("Horn", Type::Holdable, c.reverse);
        press(centre);
        EXPECT_EQ(InputManager::controls().horn, c.whilePressed);
        EXPECT_TRUE(horn.active());
        // The resting width of 100 times the sizeChange of 1.2.
        EXPECT_FLOAT_EQ(width(horn), 120);
        EXPECT_EQ(horn.switchableImage()->sprite, menu->activeSprite);
        hold(centre);
        EXPECT_EQ(InputManager::controls().horn, c.whilePressed);
        lift(centre);
        EXPECT_EQ(InputManager::controls().horn, !c.whilePressed);
        EXPECT_FALSE(horn.active());
        EXPECT_FLOAT_EQ(width(horn), 100);
        EXPECT_EQ(horn.switchableImage()->sprite, menu->inactiveSprite);
        // The next case puts its item on the same spot, so this one must be gone before the next
        // press.
        destroyImmediate(horn.gameObject());
    }
}

TEST_F(UI_ItemTest, SingleClickIsTrueForTheFrameOfThePressOnly) {
    item("Switch Camera", Type::SingleClick);
    FlagReader& seen = reader([] { return InputManager::controls().switchCamera; });
    press(centre);
    EXPECT_FALSE(InputManager::controls().switchCamera) << "cleared once the frame's updates are over";
    hold(centre);
    hold(centre);
    lift(centre);
    frames(1);
    // One sample per frame: the press, two holds, the lift and an idle frame. The frame run by
    // item() is missing because the reader was made after it.
    EXPECT_EQ(seen.seen, (std::vector<bool>{true, false, false, false, false}));
}

TEST_F(UI_ItemTest, SingleClickLooksPressedForTheWaitTimeOrUntilRelease) {
    UI_Item& camera = item("Switch Camera", Type::SingleClick);
    press(centre);
    EXPECT_TRUE(camera.active());
    hold(centre);
    hold(centre); // 0.04 s
    EXPECT_TRUE(camera.active());
    // Four more frames of 0.02 s bring the time since the press to 0.12 s, past the wait time of
    // 0.1 s.
    for (int i = 0; i < 4; ++i) {
        hold(centre);
    }
    EXPECT_FALSE(camera.active()) << "more than the wait time since the press";

    lift(centre);
    press(centre);
    EXPECT_TRUE(camera.active());
    lift(centre); // 0.02 s after the press, within the wait time
    EXPECT_FALSE(camera.active()) << "a release ends the look at once";
}

TEST_F(UI_ItemTest, SwitchableFlipsOnEachRelease) {
    UI_Item& lights = item("Front lights", Type::Switchable);
    press(centre);
    EXPECT_FALSE(InputManager::controls().frontLights) << "nothing on the press";
    EXPECT_FALSE(lights.active());
    lift(centre);
    EXPECT_TRUE(InputManager::controls().frontLights);
    EXPECT_TRUE(lights.active());
    press(centre);
    lift(centre);
    EXPECT_FALSE(InputManager::controls().frontLights);
    EXPECT_FALSE(lights.active());
    destroyImmediate(lights.gameObject());

    UI_Item& reversed = item("Front lights", Type::Switchable, true);
    // The look flips with each tap while the flag ends up false in all three rounds, so a reversed
    // switch keeps its shown state apart from the flag.
    for (bool shown : {true, false, true}) {
        InputManager::controls().frontLights = true;
        press(centre);
        lift(centre);
        EXPECT_EQ(reversed.active(), shown);
        EXPECT_FALSE(InputManager::controls().frontLights) << "a reversed switch only ever switches off";
    }
}

TEST_F(UI_ItemTest, SwitchableShowsWhatAKeyOrTheStartUpSwitched) {
    UI_Item& lights = item("Front lights", Type::Switchable);
    InputManager::controls().frontLights = true; // a night level's truck switches them on as it starts
    // The item picks up the flag during a frame, so one has to run before its look is checked.
    frames(1);
    EXPECT_TRUE(lights.active());
    EXPECT_FLOAT_EQ(width(lights), 120);
    EXPECT_EQ(lights.switchableImage()->sprite, menu->activeSprite);
    press(centre);
    lift(centre);
    EXPECT_FALSE(InputManager::controls().frontLights) << "the first tap switches them off";
    EXPECT_EQ(lights.switchableImage()->sprite, menu->inactiveSprite);
    InputManager::controls().frontLights = true; // the headlight key
    frames(1);
    EXPECT_TRUE(lights.active());
}

TEST_F(UI_ItemTest, ALookChildOfTheSameNameIsNoSwitchableImage) {
    // The child carries the item's own name here, which leaves the item without an image to swap
    // sprites on.
    UI_Item& brake = item("Brake", Type::Holdable, false, "Brake");
    EXPECT_EQ(brake.switchableImage(), nullptr);
    press(centre);
    // The hand brake is a number and not a flag: 1 while held, 0 after the release.
    EXPECT_EQ(InputManager::controls().handBrake, 1.0f);
    EXPECT_FLOAT_EQ(width(brake), 120) << "only the size shows it";
    lift(centre);
    EXPECT_EQ(InputManager::controls().handBrake, 0.0f);
}

TEST_F(UI_ItemTest, OtherNamesReportNothing) {
    // The item's name decides which control it writes, so a name that matches none must leave
    // these flags alone.
    item("Turbo", Type::Holdable);
    press(centre);
    EXPECT_FALSE(InputManager::controls().gasPedal || InputManager::controls().horn ||
                 InputManager::controls().switchCamera);
}

} // namespace
} // namespace hb::test
