/*
 * Checks the small HUD widgets by driving them directly and through frames of 0.02 s: a hint that
 * fades out, bars made of icons or of a scaled line, a bar that follows an operation, and a
 * switcher that shows one object of several. Expected values follow from the frame count, so a
 * change to the frame length shifts the fade and the fill steps. Where a bar has settings or
 * children to pick up, the object is built unattached and joins the scene once these are in place.
 */
#include "platform/scene/SceneOperation.hpp"
#include "platform/ui/Slider.hpp"
#include "platform/ui/Text.hpp"
#include "player/FreshRun.hpp"
#include "ui/ProgressBar.hpp"
#include "ui/ProgressBarScript.hpp"
#include "ui/StateSwitcher.hpp"
#include "ui/UITextColorChangeScript.hpp"

#include <gtest/gtest.h>

namespace hb::test {
namespace {

class WidgetsTest : public testing::Test {
protected:
    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            run.world.frame(0.02f);
        }
    }

    FreshRun run;
};

TEST_F(WidgetsTest, HintShowsAtFullOpacityAndFadesAway) {
    GameObject& object = GameObject::create("Hint");
    ui::Text& text = object.addComponent<ui::Text>();
    UITextColorChangeScript& hint = object.addComponent<UITextColorChangeScript>();
    object.setActive(false);

    hint.setHint("Contract Started!", {1, 1, 1, 0.3f});
    EXPECT_TRUE(object.activeSelf());
    EXPECT_EQ(text.text, "Contract Started!");
    EXPECT_EQ(text.color, Color::white()) << "full opacity whatever the colour carried";
    frames(20); // 0.4 s at one unit of opacity per second
    // 20 frames take off 20 * 0.02 = 0.4 of the opacity.
    EXPECT_NEAR(text.color.a, 0.6f, 1e-3f);

    // A new hint while this one shows: full opacity again, the words change at the next showing.
    hint.setHint("No Money!", Color::red());
    EXPECT_EQ(hint.message(), "No Money!");
    // message() already gives the new words, while the text on screen keeps the old ones until the
    // hint has been hidden and shown again.
    EXPECT_EQ(text.text, "Contract Started!");
    frames(1);
    // One frame after the restart: 1 - 0.02. Without the reset to full opacity it would be 0.58.
    EXPECT_NEAR(text.color.a, 0.98f, 1e-3f);
    EXPECT_EQ(text.color.r, 1);
    EXPECT_EQ(text.color.g, 0);
    frames(38); // 0.78 s in all
    EXPECT_TRUE(object.activeSelf());
    // 41 frames make 0.82 s and an opacity of 0.18. Stopping one frame earlier would land right on
    // the 0.2 limit, where rounding decides.
    frames(2);
    EXPECT_FALSE(object.activeSelf()) << "hidden at 20 % opacity, 0.8 s after the hint";

    hint.setHint("No Money!");
    EXPECT_EQ(text.text, "No Money!");
    // Without a colour argument the hint keeps the last colour, again at full opacity.
    EXPECT_EQ(text.color, Color::red());
}

class IconBar : public WidgetsTest {
protected:
    // Builds Bar, Row, the icons and a Shine under each icon, then attaches the whole tree, so the
    // script finds its icons in place. iconObjects gets the icons in order, which makes the
    // indices from shown() positions in the row.
    ProgressBarScript& bar(int icons, bool reverse) {
        GameObject& root = GameObject::createUnattached("Bar");
        ProgressBarScript& script = root.addComponent<ProgressBarScript>();
        script.progressType = ProgressBarScript::ProgressType::Items;
        script.reverseProgress = reverse;
        GameObject& row = GameObject::createUnattached("Row");
        row.transform().setParent(&root.transform(), false);
        row.setActive(false); // inactive icons are collected too
        for (int i = 0; i < icons; ++i) {
            GameObject& icon = GameObject::createUnattached("ProgressIcon");
            icon.transform().setParent(&row.transform(), false);
            GameObject::createUnattached("Shine").transform().setParent(&icon.transform(), false);
            iconObjects.push_back(&icon);
        }
        run.world.attach(root, *run.world.activeScene());
        return script;
    }

    std::vector<int> shown() const {
        std::vector<int> on;
        for (std::size_t i = 0; i < iconObjects.size(); ++i) {
            if (iconObjects[i]->activeSelf()) {
                on.push_back(static_cast<int>(i));
            }
        }
        return on;
    }

    std::vector<GameObject*> iconObjects;
};

TEST_F(IconBar, IconsSwitchOnFromEitherEnd) {
    struct Case {
        int icons;
        bool reverse;
        float percent;
        std::vector<int> on;
    };
    // Forward, icon i is on where i < icons * percent / 100: 4 icons at 30 give 1.2, so 0 and 1
    // are on. Reversed, it is on where i is greater: 5 icons at 40 give 2, so 3 and 4 are on.
    // Values outside 0 to 100 act like the nearer end.
    const Case cases[] = {
        {4, false, 30, {0, 1}},
        {5, false, 40, {0, 1}},
        {5, false, 100, {0, 1, 2, 3, 4}},
        {5, false, 0, {}},
        {5, true, 40, {3, 4}},
        {5, true, 0, {1, 2, 3, 4}},
        {5, true, 100, {}},
        {5, false, 150, {0, 1, 2, 3, 4}},
        {5, false, -20, {}},
    };
    for (const Case& c : cases) {
        // The pointers left from the previous case refer to icons destroyed with their bar, so
        // they must go before shown() reads the list.
        iconObjects.clear();
        ProgressBarScript& script = bar(c.icons, c.reverse);
        script.setProgressStatus(c.percent);
        EXPECT_EQ(shown(), c.on) << c.icons << " icons at " << c.percent << (c.reverse ? " reversed" : "");
        destroyImmediate(script.gameObject());
    }
}

TEST_F(WidgetsTest, LineBarKeepsItsLowerEndInPlace) {
    GameObject& object = GameObject::create("Fill");
    object.transform().setLocalPosition({10, 20, 0});
    object.transform().setLocalScale({4, 2, 1});
    ProgressBarScript& line = object.addComponent<ProgressBarScript>();
    // A quarter of the full length 4; the centre has to move from 10 to 8.5 to hold the left end.
    line.setProgressStatus(25);
    EXPECT_FLOAT_EQ(object.transform().localScale().x, 1);
    // The left end stays at 10 - 4 / 2 = 8.
    EXPECT_FLOAT_EQ(object.transform().localPosition().x - object.transform().localScale().x / 2, 8);
    // 40 of 80 is one half, taken from the full length 4 and not from the current 1, so the result
    // is 2.
    line.setProgressStatus(40, 80);
    EXPECT_FLOAT_EQ(object.transform().localScale().x, 2);
    EXPECT_FLOAT_EQ(object.transform().localPosition().y, 20);
    // 150 % of 4 is 6: this call goes past the full length.
    line.setHorizontalLineProgress(150); // unclamped
    EXPECT_FLOAT_EQ(object.transform().localScale().x, 6);

    GameObject& column = GameObject::createUnattached("Column");
    column.transform().setLocalScale({1, 3, 1});
    // The type is set before the column is attached, so the bar starts out as a vertical one.
    column.addComponent<ProgressBarScript>().progressType = ProgressBarScript::ProgressType::LineVertical;
    run.world.attach(column, *run.world.activeScene());
    column.getComponent<ProgressBarScript>()->setProgressStatus(50);
    EXPECT_FLOAT_EQ(column.transform().localScale().y, 1.5f);
    // The lower end was at 0 - 3 / 2 = -1.5 and stays there: -0.75 - 1.5 / 2 = -1.5.
    EXPECT_FLOAT_EQ(column.transform().localPosition().y, -0.75f);
}

TEST_F(WidgetsTest, FillAnimationClimbsInStepsAndStartsOver) {
    GameObject& object = GameObject::createUnattached("Loading");
    ProgressBarScript& line = object.addComponent<ProgressBarScript>();
    // Must be set before the object is attached, since the animation begins at that moment.
    line.autoAnimation = true;
    run.world.attach(object, *run.world.activeScene());
    EXPECT_FLOAT_EQ(object.transform().localScale().x, 0.05f) << "0 %, then the first step at once";
    frames(16); // 0.32 s: one step every 0.3 s
    EXPECT_FLOAT_EQ(object.transform().localScale().x, 0.10f);
    // 286 frames in all; 19 steps of 0.05 on top of the first 0.05 make 1.0.
    frames(270); // 5.72 s: 19 steps
    EXPECT_NEAR(object.transform().localScale().x, 1.0f, 1e-5f);
    // 301 frames make 6.02 s, just past the 20th step at 6 s, which goes back to 0.
    frames(15);
    EXPECT_FLOAT_EQ(object.transform().localScale().x, 0.0f) << "after 100 % it starts over";
    object.setActive(false);
    // 1.2 s would be time for four steps if the animation still ran.
    frames(60);
    EXPECT_FLOAT_EQ(object.transform().localScale().x, 0.0f) << "no steps while disabled";
}

TEST_F(WidgetsTest, ProgressBarFollowsTheOperation) {
    GameObject& object = GameObject::create("Progress");
    ui::Slider& slider = object.addComponent<ui::Slider>();
    ProgressBar& bar = object.addComponent<ProgressBar>();
    bar.slider = &slider;
    bar.setValue(0.7f);
    frames(2);
    EXPECT_FLOAT_EQ(bar.value(), 0.7f) << "kept while nothing is followed";
    // Following an operation replaces the value set by hand. Nothing advances this operation here,
    // so the bar stays at 0 after a frame too.
    bar.reset(std::make_shared<SceneOperation>("Mountains"));
    EXPECT_FLOAT_EQ(bar.value(), 0);
    frames(1);
    EXPECT_FLOAT_EQ(bar.value(), 0);
}

TEST_F(WidgetsTest, StateSwitcherShowsOneState) {
    StateSwitcher& switcher = GameObject::create("Selector").addComponent<StateSwitcher>();
    std::vector<GameObject*> states;
    for (const char* name : {"Buttons", "Wheel", "Tilt"}) {
        states.push_back(&GameObject::create(name));
        switcher.states.emplace_back(states.back());
    }
    // An empty slot at index 3: choosing it must switch the others off without touching a null
    // object.
    switcher.states.emplace_back(nullptr);
    // Gives one digit for each real state in list order, so "010" means that only Wheel is active.
    auto active = [&] {
        std::string out;
        for (GameObject* s : states) {
            out += s->activeSelf() ? '1' : '0';
        }
        return out;
    };
    switcher.SwitchState(1);
    EXPECT_EQ(active(), "010");
    // Names are matched without regard to case.
    switcher.SwitchState(std::string("tILT"));
    EXPECT_EQ(active(), "001");
    switcher.SwitchState(std::string("Gyro"));
    EXPECT_EQ(active(), "001") << "no match changes nothing";
    // Unlike an unknown name, the empty slot does change something: Tilt goes off and nothing
    // replaces it.
    switcher.SwitchState(3);
    EXPECT_EQ(active(), "000");
    switcher.SwitchState(-1);
    EXPECT_EQ(active(), "000");
}

} // namespace
} // namespace hb::test
