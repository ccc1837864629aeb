/*
 * Builds the in-game UI from its JSON resource and checks it as data: the names that code looks
 * up, the size and place of the touch controls on several screens, the size of the texts, and the
 * path from a finger on a pedal to the control state. The fixture reads and builds the file,
 * attaches it to the world and connects an input manager to its steering wheel. If the file cannot
 * be read or built, the fixture records a failure and leaves root null, so every test first
 * asserts that root is set.
 */
#include "controls/InputManager.hpp"
#include "controls/SteeringWheel.hpp"
#include "controls/UI_Item.hpp"
#include "platform/input/InputSystem.hpp"
#include "platform/scene/DataError.hpp"
#include "platform/scene/JsonFile.hpp"
#include "platform/scene/ObjectBuilder.hpp"
#include "platform/scene/SceneManager.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/UiSystem.hpp"
#include "player/FreshRun.hpp"
#include "player/GameSettings.hpp"
#include "ui/GameMenuManager.hpp"
#include "ui/StateSwitcher.hpp"
#include "ui/TransformExtensions.hpp"

#include <algorithm>
#include <gtest/gtest.h>

namespace hb::test {
namespace {

const std::filesystem::path assets = HB_SOURCE_DIR "/assets";

template <class T>
std::vector<T*> below(const GameObject& object, bool includeInactive = false) {
    // Inactive objects are left out unless asked for, which is what limits touchControls() to the
    // controls on show.
    std::vector<T*> out;
    object.getComponentsInChildren<T>(out, includeInactive);
    return out;
}

// The in-game UI of assets/resources/UI/GameUI.json, built as a level scene builds it.
class GameUIData : public testing::Test {
protected:
    GameUIData() {
        run.world.addSystem(uiSystem);
        std::string error;
        const std::optional<nlohmann::json> document =
            readJsonFile(assets / "resources/UI/GameUI.json", error);
        if (!document) {
            ADD_FAILURE() << error;
            return;
        }
        ObjectBuilder builder(scenes.settings(), scenes.resources(), scenes.assets());
        try {
            root = &builder.buildResource(*document);
        } catch (const DataError& e) {
            ADD_FAILURE() << e.describe("assets/resources/UI/GameUI.json");
            return;
        }
        run.world.attach(*root, *run.world.activeScene());
        // The level scene's own input manager, turned by this wheel.
        GameObject& controller = GameObject::create("GameController");
        // The search includes inactive objects, since the wheel may be hidden while another
        // control type is chosen.
        controller.addComponent<InputManager>().steeringWheel =
            root->getComponentInChildren<SteeringWheel>(true);
    }

    void showOn(Vec2 screen) {
        // The layout is redone at once, so that rectangles can be read for the new size without
        // running a frame.
        uiSystem.setScreenSize(screen);
        uiSystem.layout();
    }

    // The touch controls of the driving HUD that are shown now.
    std::vector<GameObject*> touchControls() const {
        std::vector<GameObject*> out;
        GameObject* hud = GameMenuManager::FindPanel("MainUI");
        // An object must not carry two of these three kinds, because it would be listed twice and
        // then be reported as overlapping itself.
        for (UI_Item* item : below<UI_Item>(*hud)) {
            out.push_back(&item->gameObject());
        }
        for (ui::Button* button : below<ui::Button>(*hud)) {
            out.push_back(&button->gameObject());
        }
        for (SteeringWheel* wheel : below<SteeringWheel>(*hud)) {
            out.push_back(&wheel->gameObject());
        }
        return out;
    }

    static ui::Rect screenRect(const GameObject& object) {
        return object.getComponent<ui::RectTransform>()->worldBounds();
    }

    InputSystem input;
    // Declared before run, whose world it is added to, so that the world is destroyed first and
    // the system outlives it.
    ui::UiSystem uiSystem{nullptr, assets};
    FreshRun run;
    SceneManager scenes{run.world, assets};
    GameObject* root = nullptr;
};

TEST_F(GameUIData, BuildsWithTheNamedPanelsAndItems) {
    ASSERT_NE(root, nullptr);
    ASSERT_EQ(GameMenuManager::instance(), root->getComponent<GameMenuManager>());
    for (const char* panel : {"MainUI", "PausePage", "WinPage", "DeathPage", "LoadingPage", "WorldMap"}) {
        ASSERT_NE(GameMenuManager::FindPanel(panel), nullptr) << panel;
        // Of these six, MainUI is the one that must be open in a freshly built UI.
        EXPECT_EQ(GameMenuManager::FindPanel(panel)->activeSelf(), std::string(panel) == "MainUI") << panel;
    }
    for (const char* item : {"ExperienceChangeDisplay", "MoneyChangeDisplay", "LevelWinMessage"}) {
        EXPECT_NE(GameMenuManager::FindSimpleItem(item), nullptr) << item;
    }
    EXPECT_NE(GameMenuManager::FindSimpleItem<ui::Text>("LevelWinMessage"), nullptr);
    // The reward texts sit two levels below the rows the win page hides on a replay.
    for (const char* reward : {"ExperienceChangeDisplay", "MoneyChangeDisplay"}) {
        auto* value = GameMenuManager::FindSimpleItem(reward)->getComponentInChildren<ui::Text>(true);
        ASSERT_NE(value, nullptr) << reward;
        EXPECT_NE(value->transform().parent()->parent()->gameObject().name().find("Row"), std::string::npos);
    }
    for (const char* selector : {"ControlTypeSelector", "UnitSelector"}) {
        EXPECT_EQ(GameMenuManager::FindSimpleItem(selector)->getComponents<StateSwitcher>().size(), 2u)
            << selector;
    }
    // Every touch item is named as a control of the control state.
    const std::set<std::string> controls{"Gas Pedal", "Reverse Pedal", "Left",    "Right",       "Brake",
                                         "Horn",      "Switch Camera", "Refresh", "Front lights"};
    std::set<std::string> found;
    // The loop names an item that is not a control; comparing the sets afterwards catches a
    // control that has no item.
    for (UI_Item* item : below<UI_Item>(*root, true)) {
        EXPECT_TRUE(controls.contains(item->gameObject().name())) << item->gameObject().name();
        found.insert(item->gameObject().name());
    }
    EXPECT_EQ(found, controls);
    // One frame lets the components start, so that errors they log while starting are in the
    // history searched below.
    run.world.frame(0.02f);
    std::vector<std::string> errors;
    for (const LogEntry& entry : Log::history()) {
        if (entry.level == LogLevel::Error) {
            errors.push_back(entry.text);
        }
    }
    EXPECT_EQ(errors, std::vector<std::string>{});
}

TEST_F(GameUIData, ControlsSitOnTheSafeEdgesWithLargeTargetsOnEveryScreen) {
    ASSERT_NE(root, nullptr);
    run.world.frame(0.02f);
    for (const auto type : {GameSettings::controlType::LRButtons, GameSettings::controlType::SWheel}) {
        GameSettings::setControlType(type);
        // 40 frames of 0.02 s give the HUD 0.8 s of game time to change over to the new control
        // type.
        for (int i = 0; i < 40; ++i) {
            run.world.frame(0.02f);
        }
        for (Vec2 screen :
             {Vec2(1280, 720), Vec2(2400, 1080), Vec2(2048, 1536), Vec2(1920, 1080), Vec2(1080, 1920)}) {
            SCOPED_TRACE(testing::Message()
                         << GameSettings::nameOf(type) << " " << screen.x << "x" << screen.y);
            showOn(screen);
            // Canvas units keep the whole 1280 x 720 layout on the screen.
            const float unit = std::min(screen.x / 1280, screen.y / 720);
            const std::vector<GameObject*> controls = touchControls();
            // Without this minimum an empty list would pass the checks below without testing
            // anything.
            ASSERT_GE(controls.size(), 8u);
            for (std::size_t i = 0; i < controls.size(); ++i) {
                const ui::Rect r = screenRect(*controls[i]);
                const std::string& name = controls[i]->name();
                // At 2400 x 1080 the unit is min(1.875, 1.5) = 1.5, so a target needs about 150
                // pixels and margins of 75 at the sides and 36 above and below; at 1080 x 1920 the
                // width decides and the unit is about 0.84. Asking for 99.9 instead of 100 leaves
                // room for rounding.
                EXPECT_GE(std::min(r.width, r.height), 99.9f * unit) << name << " is a small target";
                EXPECT_GE(r.x, 50 * unit) << name;
                EXPECT_LE(r.xMax(), screen.x - 50 * unit) << name;
                EXPECT_GE(r.y, 24 * unit) << name;
                EXPECT_LE(r.yMax(), screen.y - 24 * unit) << name;
                // Starting at i + 1 compares each pair once and keeps a control from being
                // compared with itself.
                for (std::size_t j = i + 1; j < controls.size(); ++j) {
                    EXPECT_TRUE(r.intersection(screenRect(*controls[j])).empty())
                        << name << " overlaps " << controls[j]->name();
                }
            }
            // The hint lines sit between the buttons, never under one.
            for (const char* line : {"LevelHint", "HintText", "DescriptionText"}) {
                const ui::Rect box =
                    screenRect(TransformExtensions::FindRecursively(root->transform(), line)->gameObject());
                for (GameObject* control : controls) {
                    EXPECT_TRUE(box.intersection(screenRect(*control)).empty())
                        << line << " overlaps " << control->name();
                }
            }
            const auto centre = [&](const char* name) {
                return screenRect(TransformExtensions::FindRecursively(root->transform(), name)->gameObject())
                    .center();
            };
            EXPECT_GT(centre("Gas Pedal").x, screen.x * 0.75f);
            EXPECT_LT(centre("Gas Pedal").y, screen.y * 0.35f);
            EXPECT_LT(centre(type == GameSettings::controlType::SWheel ? "SteeringWheel" : "Left").x,
                      screen.x * 0.25f);
            // The wheel's place is checked for both control types, including the pass that steers
            // with buttons.
            EXPECT_LT(centre("SteeringWheel").x, screen.x * 0.25f);
            EXPECT_LT(centre("SteeringWheel").y, screen.y * 0.35f);
            EXPECT_GT(centre("Speedometer").y, screen.y * 0.85f);
            EXPECT_GT(centre("Timer").y, screen.y * 0.85f);
        }
    }
}

TEST_F(GameUIData, TextsAreLargeEnoughToRead) {
    ASSERT_NE(root, nullptr);
    // Hidden panels are included, since MainUI alone is open at this point.
    for (ui::Text* text : below<ui::Text>(*root, true)) {
        EXPECT_GE(text->fontSize, 22)
            << text->gameObject().name() << " of " << text->transform().parent()->gameObject().name();
    }
}

TEST_F(GameUIData, TheHudButtonsDriveTheControlState) {
    ASSERT_NE(root, nullptr);
    // The screen size comes first, because the pedal's centre is used as a pointer position on
    // that screen.
    showOn({2400, 1080});
    run.world.frame(0.02f);
    const Vec2 gas =
        screenRect(TransformExtensions::FindRecursively(root->transform(), "Gas Pedal")->gameObject())
            .center();
    uiSystem.injectPointers({Pointer{.id = 0, .position = gas, .held = true, .down = true}});
    run.world.frame(0.02f);
    EXPECT_EQ(InputManager::controls().forward, 1.0f);
    // The release sets up without held, and the check waits two frames for forward to fall back to
    // 0.
    uiSystem.injectPointers({Pointer{.id = 0, .position = gas, .up = true}});
    run.world.frame(0.02f);
    run.world.frame(0.02f);
    EXPECT_EQ(InputManager::controls().forward, 0.0f);
}

} // namespace
} // namespace hb::test
