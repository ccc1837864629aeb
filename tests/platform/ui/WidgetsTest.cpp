/*
 * Drives buttons, toggles, sliders and scroll views with made-up finger input, one frame at a
 * time, and looks at the state, colours and rectangles that result. Events are checked in two
 * forms: listeners added in code, and persistent calls that name a target object and a method, as
 * scene data would. The fixture supplies the canvas, the picture and rect builders, and the frame
 * and tap helpers. A gesture has to be fed in order, press, drags, then release, because a widget
 * keeps its state from frame to frame.
 */
#include "UiFixture.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/ScrollRect.hpp"
#include "platform/ui/Slider.hpp"
#include "platform/ui/Toggle.hpp"

namespace hb::ui::test {

// Receives calls bound in scene data.
class CallTarget : public Behaviour {
    HB_BEHAVIOUR(CallTarget, Behaviour)
public:
    std::vector<std::string> calls;
    // Records the argument as text, so one comparison of the list checks the order of calls and
    // their values together.
    void pause(bool on) { calls.push_back(on ? "pause(true)" : "pause(false)"); }
    // The value is cut to whole hundredths, so 0.5 is recorded as "volume(50)".
    void volume(float v) { calls.push_back("volume(" + std::to_string(int(v * 100)) + ")"); }
};

// Persistent calls find a method by the string given here, not by its C++ name. A name left out of
// this table, such as "louder" below, cannot be called.
HB_DEFINE_BEHAVIOUR(CallTarget) {
    type.method("pause", &CallTarget::pause).method("volume", &CallTarget::volume);
}

namespace {

using Widgets = UiFixture;

TEST_F(Widgets, AButtonLooksPressedWhileHeldAndClicksOnRelease) {
    Image& image = picture("Pause", canvas->gameObject(), {640, 360}, {100, 100});
    auto& button = image.gameObject().addComponent<Button>();
    int clicks = 0;
    button.onClick.addListener([&] { ++clicks; });
    frame();
    EXPECT_EQ(image.drawColor(), Color::white());

    // The three flags stand for pressed in this frame, held, and released in this frame. A drag
    // sets just the middle one and adds the distance moved.
    frame({finger(0, {640, 360}, true, true, false)});
    EXPECT_TRUE(button.isPressed());
    EXPECT_EQ(image.drawColor(), button.pressedColor);
    EXPECT_LT(button.pressedColor.r, 0.7f) << "a clearly darker look";
    // The click is counted on release, so this frame both restores the colour and raises the
    // counter to 1.
    frame({finger(0, {640, 360}, false, false, true)});
    EXPECT_FALSE(button.isPressed());
    EXPECT_EQ(image.drawColor(), Color::white());
    EXPECT_EQ(clicks, 1);

    button.interactable = false;
    tap({640, 360});
    EXPECT_EQ(clicks, 1) << "not interactable";
    EXPECT_EQ(image.drawColor(), button.disabledColor);
}

TEST_F(Widgets, ListenersMayRemoveThemselvesWhileTheEventRuns) {
    UiEvent<> event;
    std::vector<int> order;
    // Declared ahead of the first listener, which captures it by reference: the id is not known
    // until the second listener has been added.
    ListenerId second = 0;
    event.addListener([&] {
        order.push_back(1);
        // Takes the second listener out before its turn, so it must be skipped even in the round
        // already running. The next invoke removes the same id again, which must do no harm.
        event.removeListener(second);
    });
    second = event.addListener([&] { order.push_back(2); });
    event.addListener([&] { order.push_back(3); });
    event.invoke();
    event.invoke();
    EXPECT_EQ(order, (std::vector<int>{1, 3, 1, 3}));
}

TEST_F(Widgets, CallsFromSceneDataReachTheirTargetByName) {
    auto& target = GameObject::create("Menu").addComponent<CallTarget>();
    Image& image = picture("toggle", canvas->gameObject(), {640, 360}, {50, 50});
    auto& toggle = image.gameObject().addComponent<Toggle>();
    PersistentCall call;
    call.target = target.gameObject();
    call.method = "pause";
    call.argument = PersistentCall::Argument::Dynamic;
    toggle.onValueChanged.persistentCalls.push_back(call);
    // The list holds its own copy of the call, so changing this one and adding it again leaves the
    // first entry dynamic.
    call.argument = PersistentCall::Argument::Bool;
    call.boolValue = true;
    toggle.onValueChanged.persistentCalls.push_back(call);

    EXPECT_TRUE(toggle.isOn());
    tap({640, 360});
    EXPECT_FALSE(toggle.isOn());
    // The toggle started on, so the tap turns it off. The dynamic call passes that new value,
    // false, while the Bool call passes its stored true whatever the toggle says.
    EXPECT_EQ(target.calls, (std::vector<std::string>{"pause(false)", "pause(true)"}));
    toggle.setIsOnWithoutNotify(true);
    EXPECT_EQ(target.calls.size(), 2u) << "silent";
}

TEST_F(Widgets, ABrokenCallIsAnErrorAndTheOthersStillRun) {
    auto& target = GameObject::create("Menu").addComponent<CallTarget>();
    UiEvent<float> changed;
    PersistentCall missingTarget;
    missingTarget.method = "volume";
    PersistentCall unknownMethod;
    unknownMethod.target = target.gameObject();
    unknownMethod.method = "louder";
    // Copies the target as well, so this call differs from the broken one in its method name and
    // its argument kind.
    PersistentCall good = unknownMethod;
    good.method = "volume";
    good.argument = PersistentCall::Argument::Dynamic;
    // The good call stands last, so it runs only if neither broken call ends the round.
    changed.persistentCalls = {missingTarget, unknownMethod, good};
    changed.invoke(0.5f);
    EXPECT_EQ(target.calls, (std::vector<std::string>{"volume(50)"}));
    std::vector<std::string> errors;
    for (const LogEntry& entry : Log::history()) {
        if (entry.level == LogLevel::Error) {
            errors.push_back(entry.text);
        }
    }
    ASSERT_EQ(errors.size(), 2u);
    // The errors come in the order of the calls, and each names the method that could not be
    // reached.
    EXPECT_NE(errors[0].find("volume"), std::string::npos);
    EXPECT_NE(errors[1].find("louder"), std::string::npos);
    Log::clearHistory(); // expected
}

TEST_F(Widgets, AToggleShowsItsCheckmarkOnlyWhileOn) {
    Image& box = picture("box", canvas->gameObject(), {640, 360}, {50, 50});
    Image& mark = picture("mark", box.gameObject(), {25, 25}, {30, 30});
    // The mark lies on top of the box, so it is kept out of pointer hits and the tap reaches the
    // toggle underneath.
    mark.raycastTarget = false;
    auto& toggle = box.gameObject().addComponent<Toggle>();
    toggle.checkmark = &mark;
    // Switched off before the listener is added, so the recorded changes begin with the first tap.
    toggle.setIsOn(false);
    EXPECT_FALSE(mark.enabled());
    std::vector<bool> seen;
    toggle.onValueChanged.addListener([&](bool on) { seen.push_back(on); });
    tap({640, 360});
    tap({640, 360});
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
    EXPECT_FALSE(mark.enabled());
}

TEST_F(Widgets, ASliderFollowsThePointerAndMovesItsFill) {
    Image& track = picture("track", canvas->gameObject(), {640, 360}, {400, 40}); // x 440..840
    RectTransform& fill = rect("fill", track.gameObject(), {0, 0}, {1, 1}, {0, 0}, {0, 0});
    auto& slider = track.gameObject().addComponent<Slider>();
    slider.fillRect = &fill;
    slider.minValue = 0;
    slider.maxValue = 10;
    slider.wholeNumbers = true;
    std::vector<float> seen;
    slider.onValueChanged.addListener([&](float v) { seen.push_back(v); });

    // The pointer is 100 units into a track of 400, which gives 0.25 of the range 0 to 10, or 2.5,
    // and whole numbers make that 3.
    frame({finger(0, {540, 360}, true, true, false)});
    EXPECT_EQ(slider.value(), 3) << "a quarter of the way, rounded";
    // 320 of 400 units is 0.8 of the range, so the value is 8.
    frame({finger(0, {760, 360}, false, true, false, {220, 0})});
    // 900 lies past the track's right end at 840. The drag still belongs to the slider and the
    // value stops at the maximum.
    frame({finger(0, {900, 360}, false, true, false, {140, 0})});
    frame({finger(0, {900, 360}, false, false, true)});
    EXPECT_EQ(slider.value(), 10) << "clamped at the end";
    EXPECT_EQ(seen, (std::vector<float>{3, 8, 10}));
    EXPECT_EQ(fill.anchorMax().x, 1.0f);
    slider.setValue(5);
    EXPECT_EQ(fill.anchorMax().x, 0.5f);
    // Half of the 400 units from 440 puts the right edge of the fill at 640.
    EXPECT_NEAR(fill.worldCorners()[2].x, 640, 1e-3f);
    slider.setValue(-4);
    EXPECT_EQ(slider.value(), 0);
}

TEST_F(Widgets, AScrollViewMovesItsContentWithinRange) {
    // A 200-high view over a 600-high list, its top edge at the view's top.
    Image& view = picture("view", canvas->gameObject(), {640, 360}, {200, 200});
    // Anchored along the view's top edge with its pivot at the top, so the height of 600 hangs
    // downwards and the list starts at its beginning.
    RectTransform& content = rect("content", view.gameObject(), {0, 1}, {1, 1}, {0, 0}, {0, 600}, {0.5f, 1});
    auto& scroll = view.gameObject().addComponent<ScrollRect>();
    scroll.content = &content;
    scroll.horizontal = false;
    // Without inertia the content stays where the finger leaves it, so the positions below are
    // exact.
    scroll.inertia = false;
    EXPECT_NEAR(scroll.normalizedPosition().y, 1.0f, 1e-5f) << "at the top";
    EXPECT_EQ(scroll.normalizedPosition().x, 0.0f) << "no horizontal range";

    // Dragging up by 100 pixels shows the list 100 units further down.
    frame({finger(0, {640, 360}, true, true, false)});
    frame({finger(0, {640, 380}, false, true, false, {0, 20})});
    frame({finger(0, {640, 460}, false, true, false, {0, 80})});
    frame({finger(0, {640, 460}, false, false, true)});
    // The list is 400 units taller than the view. Moving it by 100 uses a quarter of that range,
    // and since 1 is the top, the position falls to 0.75.
    EXPECT_NEAR(scroll.normalizedPosition().y, 0.75f, 1e-4f);

    // Far past the end it stops at the bottom.
    frame({finger(0, {640, 300}, true, true, false)});
    // Only 300 units of range are left, so a drag of 1000 has to be cut short.
    frame({finger(0, {640, 1300}, false, true, false, {0, 1000})});
    frame({finger(0, {640, 1300}, false, false, true)});
    EXPECT_NEAR(scroll.normalizedPosition().y, 0.0f, 1e-4f);
    EXPECT_NEAR(content.worldCorners()[0].y, 260, 1e-3f) << "the list's bottom meets the view's bottom";

    scroll.setNormalizedPosition({0.3f, 2.0f});
    EXPECT_NEAR(scroll.normalizedPosition().y, 1.0f, 1e-4f) << "clamped to 0..1";
    EXPECT_NEAR(content.worldCorners()[1].y, 460, 1e-3f);
}

TEST_F(Widgets, AReleasedScrollGlidesAndSlowsDown) {
    Image& view = picture("view", canvas->gameObject(), {640, 360}, {200, 200});
    // The list is 3800 units taller than the view, so a drag of 80 leaves plenty of room and the
    // glide is not stopped by an end.
    RectTransform& content = rect("content", view.gameObject(), {0, 1}, {1, 1}, {0, 0}, {0, 4000}, {0.5f, 1});
    auto& scroll = view.gameObject().addComponent<ScrollRect>();
    scroll.content = &content;
    frame({finger(0, {640, 300}, true, true, false)});
    for (int i = 1; i <= 4; ++i) {
        frame({finger(0, {640, 300.0f + 20.0f * float(i)}, false, true, false, {0, 20})});
    }
    frame({finger(0, {640, 380}, false, false, true)});
    const float released = scroll.normalizedPosition().y;
    frame();
    const float firstGlide = released - scroll.normalizedPosition().y;
    frame();
    // released minus firstGlide is the position after the first free frame, so this is the
    // distance covered in the second one alone.
    const float secondGlide = released - firstGlide - scroll.normalizedPosition().y;
    EXPECT_GT(firstGlide, 0.0f) << "moves on after release";
    EXPECT_GT(secondGlide, 0.0f);
    EXPECT_LT(secondGlide, firstGlide) << "and slows down";
}

} // namespace
} // namespace hb::ui::test
