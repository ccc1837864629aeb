/*
 * Feeds hand-made pointer lists through whole frames and compares the events that objects receive
 * with an expected list. Probes on different objects write into one static journal, so a
 * comparison covers the order between objects as well as which of them was called. `tap` is a
 * press frame followed by a release frame, and drags are spelled out frame by frame because their
 * outcome depends on movement between frames. The journal outlives a test, so it is cleared in
 * `SetUp` and again between steps that compare it afresh.
 */
#include "UiFixture.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Mask.hpp"
#include "platform/ui/PointerEventRelay.hpp"
#include "platform/ui/PointerHandlers.hpp"

namespace hb::ui::test {

// Writes "object.event" for every pointer event it receives.
class PointerProbe : public Behaviour,
                     public PointerDownHandler,
                     public PointerUpHandler,
                     public PointerClickHandler,
                     public BeginDragHandler,
                     public DragHandler,
                     public EndDragHandler {
    HB_BEHAVIOUR(PointerProbe, Behaviour)
public:
    // A function-local static, created at first use and shared by every probe, including
    // `ClickProbe`.
    static std::vector<std::string>& journal() {
        static std::vector<std::string> entries;
        return entries;
    }
    void onPointerDown(PointerEvent&) override { note("down"); }
    void onPointerUp(PointerEvent&) override { note("up"); }
    void onPointerClick(PointerEvent&) override { note("click"); }
    void onBeginDrag(PointerEvent& e) override { note("beginDrag", e); }
    void onDrag(PointerEvent& e) override { note("drag", e); }
    void onEndDrag(PointerEvent&) override { note("endDrag"); }

private:
    void note(const std::string& what) { journal().push_back(name() + "." + what); }
    // Adds the whole-number part of the horizontal movement, as in "wheel.drag 15". Vertical
    // movement is not recorded, so a purely vertical drag reads "drag 0".
    void note(const std::string& what, const PointerEvent& e) {
        journal().push_back(name() + "." + what + " " + std::to_string(int(e.delta.x)));
    }
};

// Only clicks; its presses go to whatever takes them above it.
class ClickProbe : public Behaviour, public PointerClickHandler {
    HB_BEHAVIOUR(ClickProbe, Behaviour)
public:
    void onPointerClick(PointerEvent&) override { PointerProbe::journal().push_back(name() + ".click"); }
};

HB_DEFINE_BEHAVIOUR(PointerProbe) {}
HB_DEFINE_BEHAVIOUR(ClickProbe) {}

namespace {

using Journal = std::vector<std::string>;

class PointerEvents : public UiFixture {
protected:
    void SetUp() override {
        // The base must run first: it sets the screen size, registers the UI system and creates
        // the canvas the tests hang their pictures on.
        UiFixture::SetUp();
        PointerProbe::journal().clear();
    }
    Journal& journal() { return PointerProbe::journal(); }
};

TEST_F(PointerEvents, ThePressGoesToTheTopMostGraphicOnly) {
    // Both are centred on the same point and the later sibling lies on top. The front one spans
    // 590..690 across, so x = 500 hits only the back one, which spans 440..840.
    Image& back = picture("back", canvas->gameObject(), {640, 360}, {400, 400});
    Image& front = picture("front", canvas->gameObject(), {640, 360}, {100, 100});
    back.gameObject().addComponent<PointerProbe>();
    front.gameObject().addComponent<PointerProbe>();

    tap({640, 360});
    EXPECT_EQ(journal(), (Journal{"front.down", "front.up", "front.click"}));
    journal().clear();
    tap({500, 360});
    EXPECT_EQ(journal(), (Journal{"back.down", "back.up", "back.click"})) << "outside the front picture";
    journal().clear();

    front.raycastTarget = false;
    tap({640, 360});
    EXPECT_EQ(journal(), (Journal{"back.down", "back.up", "back.click"})) << "not a raycast target";
    journal().clear();

    // Restored so that the next tap tests inactivity alone and not the raycast flag again.
    front.raycastTarget = true;
    front.gameObject().setActive(false);
    tap({640, 360});
    EXPECT_EQ(journal(), (Journal{"back.down", "back.up", "back.click"})) << "inactive";
    journal().clear();
    tap({10, 10});
    EXPECT_TRUE(journal().empty()) << "nothing there";
}

TEST_F(PointerEvents, AGraphicWithoutHandlersPassesTheEventToItsParent) {
    Image& button = picture("button", canvas->gameObject(), {640, 360}, {200, 80});
    button.gameObject().addComponent<PointerProbe>();
    // The label covers the whole button and is hit first. It has no handler, so the event must
    // climb to the parent; the label itself still counts as the graphic under the pointer.
    GameObject& label = GameObject::create("label");
    // Parented before stretching, so that the stretch is made against the button's rectangle.
    label.transform().setParent(&button.transform(), false);
    label.addComponent<RectTransform>().stretchToParent();
    label.addComponent<Image>();
    tap({640, 360});
    EXPECT_EQ(journal(), (Journal{"button.down", "button.up", "button.click"}));
}

TEST_F(PointerEvents, ClickOnlyWhenReleasedOverTheSameTarget) {
    Image& a = picture("a", canvas->gameObject(), {400, 360}, {100, 100});
    Image& b = picture("b", canvas->gameObject(), {800, 360}, {100, 100});
    a.gameObject().addComponent<ClickProbe>();
    b.gameObject().addComponent<ClickProbe>();
    struct Case {
        const char* what;
        Vec2 press, release;
        Journal expected;
    };
    // The first release is 20 pixels away but still inside a, which spans 350..450, so moving
    // within a target does not spoil the click.
    const std::vector<Case> cases = {
        {"same target", {400, 360}, {420, 350}, {"a.click"}},
        {"released over another target", {400, 360}, {800, 360}, {}},
        {"released over nothing", {400, 360}, {600, 600}, {}},
        {"pressed on nothing, released on a", {600, 600}, {400, 360}, {}},
    };
    for (const Case& c : cases) {
        journal().clear();
        frame({finger(3, c.press, true, true, false)});
        frame({finger(3, c.release, false, false, true, c.release - c.press)});
        EXPECT_EQ(journal(), c.expected) << c.what;
    }
    journal().clear();
    frame({finger(3, {400, 360}, true, true, false)});
    // Released exactly where it was pressed, which would click without the canceled flag.
    Pointer lost = finger(3, {400, 360}, false, false, true);
    lost.canceled = true;
    frame({lost});
    EXPECT_TRUE(journal().empty()) << "a canceled pointer never clicks";
}

TEST_F(PointerEvents, DragSequenceStartsPastTheThresholdAndEndsAtRelease) {
    Image& wheel = picture("wheel", canvas->gameObject(), {640, 360}, {300, 300});
    wheel.gameObject().addComponent<PointerProbe>();
    // The threshold is compared with the distance from the press: 5 pixels stay below it and 20
    // pass it.
    frame({finger(0, {600, 360}, true, true, false)});
    frame({finger(0, {605, 360}, false, true, false, {5, 0})});
    EXPECT_EQ(journal(), (Journal{"wheel.down"})) << "5 pixels is not a drag yet";
    // Starting the drag also delivers the first drag event in the same frame. Both carry this
    // frame's movement of 15, not the 20 gathered since the press.
    frame({finger(0, {620, 360}, false, true, false, {15, 0})});
    // A frame without movement sends no drag event, hence no "drag 0" in the journal.
    frame({finger(0, {620, 360}, false, true, false)});
    frame({finger(0, {650, 360}, false, true, false, {30, 0})});
    // The wheel owns both the press and the drag, so the release still clicks, and the end of the
    // drag comes last. A drag taken over by another object behaves differently, as the list and
    // button test shows.
    frame({finger(0, {650, 360}, false, false, true)});
    EXPECT_EQ(journal(), (Journal{"wheel.down", "wheel.beginDrag 15", "wheel.drag 15", "wheel.drag 30",
                                  "wheel.up", "wheel.click", "wheel.endDrag"}));
}

TEST_F(PointerEvents, EveryFingerIsItsOwnPointerAndTheMouseIsOneMore) {
    Image& left = picture("left", canvas->gameObject(), {200, 200}, {100, 100});
    Image& right = picture("right", canvas->gameObject(), {1000, 200}, {100, 100});
    left.gameObject().addComponent<PointerProbe>();
    right.gameObject().addComponent<PointerProbe>();
    frame(
        {finger(1, {200, 200}, true, true, false), finger(Pointer::mouseId, {1000, 200}, true, true, false)});
    // The mouse is released while the finger is still held, so ending one pointer must leave the
    // press of the other alone.
    frame({finger(1, {200, 200}, false, true, false),
           finger(Pointer::mouseId, {1000, 200}, false, false, true)});
    EXPECT_TRUE(ui.dispatcher().isPointerPressingUi(1));
    EXPECT_FALSE(ui.dispatcher().isPointerPressingUi(Pointer::mouseId));
    // An empty list means the finger is gone without ever reporting `up`. The press must still be
    // closed, or the object would stay pressed.
    frame({});
    EXPECT_EQ(journal(), (Journal{"left.down", "right.down", "right.up", "right.click", "left.up"}))
        << "a finger that vanishes from the list is released without a click";
}

TEST_F(PointerEvents, DraggingAListBehindAButtonTakesThePressFromTheButton) {
    Image& list = picture("list", canvas->gameObject(), {640, 360}, {400, 400});
    list.gameObject().addComponent<PointerProbe>();
    // Placed from the list's bottom-left corner at 440, 160, so its centre lands on 640, 360,
    // under the press.
    Image& item = picture("item", list.gameObject(), {200, 200}, {100, 50});
    auto& button = item.gameObject().addComponent<Button>();
    int clicks = 0;
    button.onClick.addListener([&] { ++clicks; });

    frame({finger(0, {640, 360}, true, true, false)});
    EXPECT_TRUE(button.isPressed());
    // The button does not handle drags, so the drag climbs to the list, and taking it cancels the
    // button's press. The movement is vertical, which is why the journal shows 0.
    frame({finger(0, {640, 390}, false, true, false, {0, 30})});
    EXPECT_FALSE(button.isPressed()) << "the list took the pointer";
    frame({finger(0, {640, 390}, false, false, true)});
    EXPECT_EQ(clicks, 0);
    // The list gets no down, up or click, since the press was never its own.
    EXPECT_EQ(journal(), (Journal{"list.beginDrag 0", "list.drag 0", "list.endDrag"}));

    // A plain tap afterwards shows that the lost press left the button usable.
    tap({640, 360});
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerEvents, MasksCutOffPointerEventsOutsideThem) {
    Image& view = picture("view", canvas->gameObject(), {640, 360}, {200, 200});
    // Leaves the child as the only possible hit; the mask must go on clipping even though its own
    // picture takes no touches.
    view.raycastTarget = false;
    view.gameObject().addComponent<Mask>();
    // Spans 140..1140 across, while the mask shows 540..740. The tap at x = 1000 is inside this
    // picture but outside the mask.
    Image& wide = picture("wide", view.gameObject(), {100, 100}, {1000, 50});
    wide.gameObject().addComponent<ClickProbe>();
    tap({640, 360});
    tap({1000, 360});
    EXPECT_EQ(journal(), (Journal{"wide.click"})) << "only inside the mask";
}

TEST_F(PointerEvents, TheRelayCallsItsEntriesAndSurvivesAnEntryThatDestroysIt) {
    Image& wheel = picture("wheel", canvas->gameObject(), {640, 360}, {300, 300});
    auto& relay = wheel.gameObject().addComponent<PointerEventRelay>();
    Journal seen;
    relay.add(PointerEventKind::PointerDown,
              [&](const PointerEvent& e) { seen.push_back("press " + std::to_string(int(e.position.x))); });
    relay.add(PointerEventKind::Drag,
              [&](const PointerEvent& e) { seen.push_back("drag " + std::to_string(int(e.delta.x))); });
    relay.add(PointerEventKind::PointerUp, [&](const PointerEvent&) {
        seen.push_back("release");
        // Destroys the relay while it is still calling its entries. The second release entry has
        // to run all the same, so the calls cannot rely on the relay being alive after an entry
        // returns.
        destroyImmediate(wheel.gameObject());
    });
    relay.add(PointerEventKind::PointerUp,
              [&](const PointerEvent&) { seen.push_back("second release entry"); });
    frame({finger(0, {640, 360}, true, true, false)});
    frame({finger(0, {660, 360}, false, true, false, {20, 0})});
    frame({finger(0, {660, 360}, false, false, true)});
    EXPECT_EQ(seen, (Journal{"press 640", "drag 20", "release", "second release entry"}));
    // One more frame after the destruction: the dispatcher must not reach for the object it had as
    // its target.
    frame({});
}

} // namespace
} // namespace hb::ui::test
