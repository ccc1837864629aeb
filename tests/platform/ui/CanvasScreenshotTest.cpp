/*
 * Draws real canvases into an offscreen window and judges the pixels read back from it. The
 * fixture opens the window, then builds the renderer and the UI system on it, with a temporary
 * folder as the asset root. A test builds its objects, calls draw() to run one world frame and
 * capture the picture, and samples points given in canvas units. Pointer tests inject a pointer in
 * screen pixels and call beginFrame() to have it handled before they look at the result. An error
 * left in the log at the end fails the test.
 */
#include "platform/core/Log.hpp"
#include "platform/core/World.hpp"
#include "platform/render/GlDrawCounter.hpp"
#include "platform/render/Renderer.hpp"
#include "platform/render/Window.hpp"
#include "platform/render/internal/Screenshot.hpp"
#include "platform/ui/AdvertOverlay.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/GUI.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Mask.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/UiSystem.hpp"
#include "support/TempDir.hpp"

#include <gtest/gtest.h>
#include <memory>

namespace hb::ui {
namespace {

// A canvas drawn over a cleared frame in an offscreen window of 640 x 360 pixels (half the
// reference resolution), read back as a picture. Sprites come from a temporary asset folder.
class CanvasScreenshot : public testing::Test {
protected:
    // The window comes first because the renderer and the UI system are built on it. If it cannot
    // open, the assertion leaves here with both still null; the test body is then skipped, but
    // TearDown still runs and resets the null pointers without harm.
    void SetUp() override {
        Log::clearHistory();
        Window::Settings settings;
        settings.size = {640, 360};
        settings.offscreen = true;
        settings.vsync = false;
        Window::OpenResult opened = Window::open(settings);
        ASSERT_TRUE(opened.window) << opened.error;
        window = std::move(opened.window);
        renderer = std::make_unique<Renderer>(*window);
        // The fonts are linked into the temporary root, so text finds them there while the sprites
        // stay out of the source tree.
        std::filesystem::create_directory_symlink(std::filesystem::path(HB_SOURCE_DIR) / "assets/fonts",
                                                  assets.path() / "fonts");
        std::filesystem::create_directory(assets.path() / "ui");
        // Written before any test names "ui/panel.png", and only after its folder exists.
        panelSprite().savePng((assets.path() / "ui/panel.png").string());
        ui = std::make_unique<UiSystem>(window.get(), assets.path());
    }

    // Releases in the reverse order of SetUp, so the window outlives what was built on it. The log
    // is checked last and so includes errors from the shutdown; a test that provokes an error on
    // purpose has to clear the history itself.
    void TearDown() override {
        ui.reset();
        renderer.reset();
        window.reset();
        for (const LogEntry& entry : Log::history()) {
            EXPECT_NE(entry.level, LogLevel::Error) << entry.text;
        }
    }

    // 32 x 32: a white 6-pixel frame around a grey middle, so slicing shows as an even frame.
    static hb::Image panelSprite() {
        hb::Image image(32, 32, {255, 255, 255, 255});
        // Pixels 6 to 25 are grey on both axes, which leaves 6 white ones on each side, the same
        // as the border the sprite is given.
        for (int y = 6; y < 26; ++y) {
            for (int x = 6; x < 26; ++x) {
                image.setPixel(x, y, {128, 128, 128, 255});
            }
        }
        return image;
    }

    // Both anchors are the same point, so the size delta is the full size and the position is the
    // offset of the object's centre from that point. With anchor {0.5, 0} and position {0, 110}
    // the centre is 110 units above the middle of the parent's bottom edge.
    RectTransform& place(GameObject& object, GameObject& parent, Vec2 anchor, Vec2 position, Vec2 size) {
        object.transform().setParent(&parent.transform(), false);
        auto& rect = object.addComponent<RectTransform>();
        rect.setAnchors(anchor, anchor);
        rect.setAnchoredPosition(position);
        rect.setSizeDelta(size);
        return rect;
    }

    Text& label(GameObject& parent, const std::string& words, float size, Color colour) {
        GameObject& object = GameObject::create(words);
        object.transform().setParent(&parent.transform(), false);
        // The text fills its parent, so its middle alignment centres the words on the parent.
        object.addComponent<RectTransform>().stretchToParent();
        auto& text = object.addComponent<Text>();
        text.text = words;
        text.fontSize = size;
        text.bold = true;
        text.alignment = TextAnchor::MiddleCenter;
        text.color = colour;
        return text;
    }

    // The frame with the 3D picture cleared to black, then the UI, then the GUI calls.
    hb::Image draw(const std::function<void()>& gui = {}) {
        // The world runs first, so objects created or changed since the last draw are up to date
        // when the canvases are drawn.
        world.frame(0.025f);
        RenderFrame frame;
        frame.camera.clear = CameraView::Clear::Colour;
        frame.camera.clearColour = glm::vec3(0.0f);
        renderer->render(frame);
        {
            // The counter lives only around the canvases, which keeps the clearing before and the
            // GUI calls after out of the number.
            GlDrawCounter counter;
            ui->render();
            uiDrawCalls = counter.drawCalls();
        }
        if (gui) {
            gui();
        }
        // Called even without GUI calls, and before the capture, so the picture shows the finished
        // frame.
        ui->afterGui();
        return Screenshot::capture(*window);
    }

    // Pixels counted from the top left, as the picture stores them; canvas units are two pixels.
    static glm::u8vec4 at(const hb::Image& picture, Vec2 canvasFromBottomLeft) {
        // Canvas heights count from the bottom and picture rows from the top. In a picture 360
        // high, the point {640, 440} is column 320 and row 360 - 1 - 220 = 139.
        return picture.pixel(static_cast<int>(canvasFromBottomLeft.x * 0.5f),
                             picture.height() - 1 - static_cast<int>(canvasFromBottomLeft.y * 0.5f));
    }
    static void expectColour(glm::u8vec4 actual, glm::u8vec4 expected, const char* what) {
        for (int i = 0; i < 4; ++i) {
            // Tints rarely land on whole bytes: 0.3 x 255 is 76.5 and 0.1 x 255 is 25.5, so a
            // difference of 2 is let through.
            EXPECT_NEAR(actual[i], expected[i], 2) << what << ", channel " << i;
        }
    }
    // The end column x1 and the end row y1 are not counted, so areas that share an edge count no
    // pixel twice.
    static int countPixels(const hb::Image& picture, int x0, int y0, int x1, int y1,
                           const std::function<bool(glm::u8vec4)>& test) {
        int count = 0;
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                count += test(picture.pixel(x, y)) ? 1 : 0;
            }
        }
        return count;
    }

    World world;
    std::int64_t uiDrawCalls = 0; // of the canvases in the last draw()
    TempDir assets;
    std::unique_ptr<Window> window;
    std::unique_ptr<Renderer> renderer;
    std::unique_ptr<UiSystem> ui;
};

TEST_F(CanvasScreenshot, PanelButtonAndTextLookRight) {
    GameObject& root = GameObject::create("MainUI");
    root.addComponent<Canvas>();

    GameObject& panel = GameObject::create("Panel");
    place(panel, root, {0.5f, 0.5f}, {0, 0}, {800, 500});
    auto& panelImage = panel.addComponent<Image>();
    panelImage.sprite = Sprite{{"ui/panel.png"}, {6, 6, 6, 6}};
    panelImage.imageType = Image::Type::Sliced;
    // The 6 border pixels times 4 make those units, which are 12 pixels in this window.
    panelImage.borderScale = 4.0f; // a 24-unit frame
    panelImage.color = {0.3f, 0.5f, 1.0f, 1.0f};

    GameObject& title = GameObject::create("Title");
    place(title, panel, {0.5f, 1.0f}, {0, -70}, {700, 80});
    label(title, "SETTINGS", 56, Color::white());

    GameObject& play = GameObject::create("Play");
    place(play, panel, {0.5f, 0.0f}, {0, 110}, {360, 120});
    auto& playImage = play.addComponent<Image>();
    playImage.color = {1.0f, 0.6f, 0.1f, 1.0f};
    auto& button = play.addComponent<Button>();
    label(play, "PLAY", 60, Color::black());

    GameObject& bar = GameObject::create("Fuel");
    place(bar, panel, {0.5f, 0.5f}, {0, 20}, {600, 40});
    auto& fill = bar.addComponent<Image>();
    fill.imageType = Image::Type::Filled;
    fill.fillAmount = 0.5f;
    fill.color = Color::green();

    const hb::Image picture = draw([] {
        GUI::Label({4, 4, 200, 30}, "FPS: 39.50");
        GUI::Box({280, 320, 180, 20}, "FPS: 39.50"); // as the frame-rate counter places it
    });
    ASSERT_TRUE(picture.savePng(std::string(HB_SOURCE_DIR) + "/build/ui-sample-canvas.png"));
    EXPECT_EQ(uiDrawCalls, 1) << "the sprite, the plain images and both sizes of text share one atlas page";

    // The panel's sliced frame is the full tint, its middle the tinted grey, outside it black.
    expectColour(at(picture, {640 - 390, 360}), {77, 128, 255, 255}, "frame");
    // This point is below the bar and left of the button, so only the panel's middle shows. Grey
    // 128 times the tint gives 128 x 0.3 = 38 for red and 128 x 1.0 = 128 for blue.
    const glm::u8vec4 middle = at(picture, {640 - 300, 360 - 100});
    EXPECT_NEAR(middle.x, 38, 2);
    EXPECT_NEAR(middle.z, 128, 2);
    EXPECT_EQ(at(picture, {100, 360}), glm::u8vec4(0, 0, 0, 255)) << "outside the panel";

    // The bar shows its left half only.
    EXPECT_EQ(at(picture, {640 - 200, 380}), glm::u8vec4(0, 255, 0, 255));
    // The bar spans 340 to 940 units and is filled up to 640. The point at 440 is therefore green,
    // while the one at 840 shows the panel.
    EXPECT_NE(at(picture, {640 + 200, 380}), glm::u8vec4(0, 255, 0, 255));

    // Button: orange with dark letters, centred.
    expectColour(at(picture, {640 - 170, 360 - 250 + 110}), {255, 153, 25, 255}, "button");
    // The button's centre is at 220 units and half its height is 60, so it covers 160 to 280
    // units, which are rows 220 to 280 from the top.
    const int top = 360 - (360 - 250 + 110 + 60) / 2;
    const int bottom = 360 - (360 - 250 + 110 - 60) / 2;
    auto dark = [](glm::u8vec4 p) { return p.x < 80; };
    // Both halves are 90 pixels wide and meet at the window's middle column, so their counts of
    // dark pixels can be compared.
    const int left = countPixels(picture, 320 - 90, top, 320, bottom, dark);
    const int right = countPixels(picture, 320, top, 320 + 90, bottom, dark);
    EXPECT_GT(left + right, 300) << "letters on the button";
    // The word's letters are not mirror images, so either half may hold 38 to 62 percent of the
    // dark pixels.
    EXPECT_NEAR(double(left) / double(left + right), 0.5, 0.12) << "centred";

    // Title: white letters in the panel's top band.
    auto white = [](glm::u8vec4 p) { return p.x > 200 && p.y > 200 && p.z > 200; };
    // The panel's frame crosses the top of this area, but its red is only 77, so it does not count
    // as white.
    EXPECT_GT(countPixels(picture, 140, 60, 500, 105, white), 300);
    // The GUI label at the top left, and the box with its text near the bottom.
    EXPECT_GT(countPixels(picture, 2, 2, 100, 20, white), 40);
    expectColour(picture.pixel(282, 338), {21, 21, 21, 255}, "box background over black");
    EXPECT_GT(countPixels(picture, 280, 320, 460, 340, white), 40);

    // Pressed, the button turns clearly darker.
    ui->injectPointers({Pointer{0, {320, 110}, {0, 0}, true, true, false, false}}); // screen pixels
    // Handles the injected press. The pointer is not lifted afterwards, so the button is still
    // down when the next picture is drawn.
    ui->beginFrame();
    const hb::Image pressed = draw();
    ASSERT_TRUE(button.isPressed());
    // The same spot as in the first picture, where it was 255 red and 153 green.
    const glm::u8vec4 dimmed = at(pressed, {640 - 170, 220});
    EXPECT_LT(dimmed.x, 170);
    EXPECT_LT(dimmed.y, 100);
}

TEST_F(CanvasScreenshot, MaskCutsOffWhatLiesOutside) {
    GameObject& root = GameObject::create("List");
    root.addComponent<Canvas>();
    GameObject& view = GameObject::create("View");
    // The view covers 540 to 740 units across and 260 to 460 up. The row reaches from 140 to 1140
    // across but only from 340 to 380 up, so each point below tests one case: row inside the mask,
    // mask without row, and row outside the mask.
    place(view, root, {0.5f, 0.5f}, {0, 0}, {200, 200});
    view.addComponent<Image>().color = {0.2f, 0.2f, 0.2f, 1.0f};
    view.addComponent<Mask>();
    GameObject& row = GameObject::create("Row");
    place(row, view, {0.5f, 0.5f}, {0, 0}, {1000, 40});
    row.addComponent<Image>().color = Color::red();

    const hb::Image picture = draw();
    EXPECT_EQ(at(picture, {640, 360}), glm::u8vec4(255, 0, 0, 255));
    EXPECT_EQ(at(picture, {640, 440}), glm::u8vec4(51, 51, 51, 255));
    EXPECT_EQ(at(picture, {400, 360}), glm::u8vec4(0, 0, 0, 255)) << "the row is cut at the mask";
}

TEST_F(CanvasScreenshot, TheAdvertCoversEverythingUntilItsCloseButtonIsTapped) {
    GameObject& root = GameObject::create("HUD");
    root.addComponent<Canvas>();
    GameObject& pauseObject = GameObject::create("Pause");
    // The button fills the whole canvas, so a tap anywhere would count as a click if the advert
    // let it through.
    place(pauseObject, root, {0.5f, 0.5f}, {0, 0}, {1280, 720});
    pauseObject.addComponent<Image>();
    int clicks = 0;
    pauseObject.addComponent<Button>().onClick.addListener([&] { ++clicks; });

    int closed = 0;
    AdvertOverlay::show(std::string(HB_SOURCE_DIR) + "/assets/textures/house_advert.png", [&] { ++closed; });
    const hb::Image shown = draw();
    ASSERT_TRUE(shown.savePng(std::string(HB_SOURCE_DIR) + "/build/ui-sample-advert.png"));
    EXPECT_LT(at(shown, {20, 20}).x, 60) << "the white HUD is dimmed behind the advert";

    // Asked for with the window's size in pixels, so its centre can be used directly as a pointer
    // position.
    const Rect close = AdvertOverlay::closeButtonRect({640, 360});
    // A tap takes two frames, the press in one and the release in the next.
    auto tapAt = [&](Vec2 p) {
        ui->injectPointers({Pointer{0, p, {0, 0}, true, true, false, false}});
        ui->beginFrame();
        ui->injectPointers({Pointer{0, p, {0, 0}, false, false, true, false}});
        ui->beginFrame();
    };
    tapAt({320, 180});
    EXPECT_TRUE(AdvertOverlay::isShowing());
    EXPECT_EQ(clicks, 0) << "the HUD gets nothing while the advert shows";
    tapAt(close.center());
    EXPECT_FALSE(AdvertOverlay::isShowing());
    EXPECT_EQ(closed, 1);
    // The same tap as the first one, now counted: the advert alone had held it back.
    tapAt({320, 180});
    EXPECT_EQ(clicks, 1);
}

// A failed advert still runs its close callback, once, so a caller that waits for the callback is
// not left hanging.
TEST_F(CanvasScreenshot, AnAdvertWithoutItsPictureIsAnErrorAndCloses) {
    int closed = 0;
    AdvertOverlay::show(assets.path() / "missing.png", [&] { ++closed; });
    draw();
    EXPECT_FALSE(AdvertOverlay::isShowing());
    EXPECT_EQ(closed, 1);
    ASSERT_FALSE(Log::history().empty());
    // Looks at the newest line only, so the missing picture has to be the last thing logged.
    EXPECT_NE(Log::history().back().text.find("missing.png"), std::string::npos);
    Log::clearHistory(); // the error was expected
}

} // namespace
} // namespace hb::ui
