/*
 * Runs a world frame by frame against an offscreen window and checks what the render system
 * gathered and drew. The fixture opens the window, builds the system on it, hands the system to
 * the world and adds a main camera. Its tests then create objects, call world->frame and read the
 * gathered frames, the statistics or a screenshot loaded back from disk. A screenshot has to be
 * requested before the frame that fulfils it. The log history, the quality settings and the asset
 * folder are shared by the whole process, so the fixture resets them around its tests.
 */
#include "platform/render/RenderSystem.hpp"

#include "platform/core/Log.hpp"
#include "platform/core/World.hpp"
#include "platform/render/AssetFolder.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/EnabledComponents.hpp"
#include "platform/render/Image.hpp"
#include "platform/render/Light.hpp"
#include "platform/render/MeshRenderer.hpp"
#include "platform/render/ParticleSystem.hpp"
#include "platform/render/Projector.hpp"
#include "platform/render/QualitySettings.hpp"
#include "platform/render/RenderSettings.hpp"
#include "platform/render/TextMesh.hpp"
#include "support/TempDir.hpp"

#include <SDL.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>

namespace hb {
namespace {

// A world drawn by a render system into an offscreen window, with a camera at the origin looking
// along +Z onto black, at the window's full resolution.
class SceneRendering : public testing::Test {
protected:
    void SetUp() override {
        // Errors logged by an earlier test would otherwise be counted by errorsLogged().
        Log::clearHistory();
        RenderQuality sharp;
        QualitySettings::set(sharp);
        Window::Settings settings;
        settings.size = {160, 120};
        settings.offscreen = true;
        settings.vsync = false;
        Window::OpenResult opened = Window::open(settings);
        // A failure here leaves SetUp and the test body is skipped, so the null system and world
        // are not used. TearDown still runs, and resetting null pointers does nothing.
        ASSERT_TRUE(opened.window) << opened.error;
        window = std::move(opened.window);
        // The system is built on the window and the world is given the system, so the three have
        // to be made in this order.
        system = std::make_unique<RenderSystem>(*window);
        world = std::make_unique<World>();
        world->addSystem(*system);

        GameObject& eye = GameObject::create("Main Camera");
        eye.setTag("MainCamera");
        camera = &eye.addComponent<Camera>();
        camera->clearFlags = Camera::ClearFlags::SolidColor;
        camera->backgroundColor = Color::black();
    }

    void TearDown() override {
        // Reverse order of creation: the world was given the system by reference, and the system
        // was given the window.
        world.reset();
        system.reset();
        window.reset();
        // Some tests point the asset folder at a temporary folder that is deleted when they end,
        // so the process-wide path is put back here.
        AssetFolder::set("assets");
        QualitySettings::setQualityLevel(QualitySettings::kDefaultLevel);
    }

    // A glowing box in front of the camera, whatever the lights.
    MeshRenderer& glowingBox(const Vec3& position, const Vec3& emission, const std::string& name = "Box") {
        GameObject& object = GameObject::create(name);
        object.transform().setPosition(position);
        MeshRenderer& renderer = object.addComponent<MeshRenderer>();
        // A black surface reflects nothing, which leaves the emission as the whole colour: {1, 0,
        // 0} reads back as (255, 0, 0).
        renderer.material.color = Color::black();
        renderer.material.emission = emission;
        return renderer;
    }

    // Counts the errors in the history since SetUp cleared it; entries of other levels add 0.
    std::size_t errorsLogged() const {
        std::size_t count = 0;
        for (const LogEntry& entry : Log::history()) {
            count += entry.level == LogLevel::Error ? 1 : 0;
        }
        return count;
    }

    // Members are destroyed in reverse order of declaration, so this order matches TearDown:
    // world, then system, then window.
    std::unique_ptr<Window> window;
    std::unique_ptr<RenderSystem> system;
    std::unique_ptr<World> world;
    // Not owned: the component belongs to an object in the world and must not be used once the
    // world is reset.
    Camera* camera = nullptr;
};

// Of five boxes one may be gathered. The others drop out for four different reasons: inactive
// object, disabled component, destroyed object and inactive parent.
TEST_F(SceneRendering, GathersOnlyEnabledComponentsOfActiveObjects) {
    MeshRenderer& shown = glowingBox({0, 0, 5}, {1, 0, 0}, "Shown");
    glowingBox({1, 0, 5}, {1, 0, 0}, "Inactive").gameObject().setActive(false);
    glowingBox({-1, 0, 5}, {1, 0, 0}, "Disabled").setEnabled(false);
    destroyImmediate(glowingBox({0, 1, 5}, {1, 0, 0}, "Destroyed").gameObject());
    GameObject& parent = GameObject::create("Inactive parent");
    glowingBox({0, -1, 5}, {1, 0, 0}, "Child").transform().setParent(&parent.transform());
    parent.setActive(false);

    GameObject& lamp = GameObject::create("Lamp");
    // A Light left at its default type is gathered as a point light, so this lamp is the one entry
    // expected in pointLights.
    lamp.addComponent<Light>();
    GameObject& darkLamp = GameObject::create("Dark lamp");
    darkLamp.addComponent<Light>();
    darkLamp.setActive(false);

    world->frame(0.025f);
    ASSERT_EQ(system->frames().size(), 1u);
    const RenderFrame& frame = system->frames().front();
    ASSERT_EQ(frame.items.size(), 1u);
    EXPECT_EQ(frame.items.front().material, &shown.material);
    // Column 3 of a glm model matrix holds the translation, so this reads back the box's position.
    EXPECT_EQ(glm::vec3(frame.items.front().model[3]), glm::vec3(0, 0, 5));
    EXPECT_EQ(frame.pointLights.size(), 1u);
    EXPECT_EQ(system->stats().drawCalls, 1);

    // A second frame shows that the items are gathered anew rather than kept from the frame
    // before.
    shown.gameObject().setActive(false);
    world->frame(0.025f);
    EXPECT_TRUE(system->frames().front().items.empty());
}

TEST_F(SceneRendering, RenderersThatLookAlikeDrawAsOneBatch) {
    // Each renderer carries its own material, so batching has to go by the materials' values and
    // not by their addresses.
    for (float x : {-1.5f, 0.0f, 1.5f}) {
        glowingBox({x, 0, 6}, {1, 0, 0});
    }
    glowingBox({0, 1.5f, 6}, {0, 1, 0});
    world->frame(0.025f);
    EXPECT_EQ(system->stats().drawCalls, 2) << "the three red boxes in one draw";
    EXPECT_EQ(system->stats().materialChanges, 2);
}

TEST_F(SceneRendering, CamerasShareTheScreenByTheirViewportsAndDrawOverEachOther) {
    // Viewports are fractions of the window: x, y, width, height. Half of 160 puts the seam at
    // column 80, so pixel 10 lies in the left half and pixel 150 in the right.
    camera->rect = {0.0f, 0.0f, 0.5f, 1.0f};
    camera->backgroundColor = Color::red();
    Camera& right = GameObject::create("Right camera").addComponent<Camera>();
    right.rect = {0.5f, 0.0f, 0.5f, 1.0f};
    right.clearFlags = Camera::ClearFlags::SolidColor;
    right.backgroundColor = Color::green();
    Camera& overlay = GameObject::create("Overlay camera").addComponent<Camera>();
    // The greater depth draws this camera after the other two, and clearing depth alone keeps the
    // colours they left.
    overlay.depth = 1.0f;
    overlay.clearFlags = Camera::ClearFlags::Depth;
    overlay.cullingMask = 1u << 8;
    GameObject& marker = glowingBox({0, 0, 3}, {0, 0, 1}).gameObject();
    marker.setLayer(8);
    // Neither half-screen camera sees layer 8, so blue in the middle can come from the overlay
    // camera alone.
    camera->cullingMask = right.cullingMask = ~(1u << 8);

    TempDir folder;
    const std::string path = (folder.path() / "split.png").string();
    system->requestScreenshot(path);
    world->frame(0.025f);
    const std::optional<Image> shot = Image::load(path);
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->pixel(10, 10), glm::u8vec4(255, 0, 0, 255)) << "left half";
    EXPECT_EQ(shot->pixel(150, 10), glm::u8vec4(0, 255, 0, 255)) << "right half";
    EXPECT_EQ(shot->pixel(80, 60), glm::u8vec4(0, 0, 255, 255)) << "the overlay's box over both";
}

TEST(RenderComponents, LeaveTheEnabledListsWithTheirWorld) {
    {
        // The enabled lists are static and outlive this world, which ends with the inner scope. A
        // component left behind would still be listed after its object is gone.
        World world;
        GameObject::create("Camera").addComponent<Camera>();
        GameObject::create("Lamp").addComponent<Light>();
        GameObject::create("Box").addComponent<MeshRenderer>();
        // Shows that the camera did enter its list, so that an empty list afterwards means it
        // left.
        ASSERT_EQ(EnabledComponents<Camera>::all().size(), 1u);
    }
    EXPECT_TRUE(EnabledComponents<Camera>::all().empty());
    EXPECT_TRUE(EnabledComponents<Light>::all().empty());
    EXPECT_TRUE(EnabledComponents<MeshRenderer>::all().empty());
}

TEST_F(SceneRendering, TheBrightestDirectionalLightIsTheSunAndProjectorsThrowSpots) {
    GameObject& sun = GameObject::create("Sun");
    sun.transform().setRotation(math::euler(50.0f, 30.0f, 0.0f));
    Light& sunLight = sun.addComponent<Light>();
    sunLight.lightType = Light::Type::Directional;
    sunLight.intensity = 1.2f;
    // The second directional light competes for the frame's single sun: 1.2 beats 0.2.
    Light& moon = GameObject::create("Moon").addComponent<Light>();
    moon.lightType = Light::Type::Directional;
    moon.intensity = 0.2f;
    GameObject& headlight = GameObject::create("Headlight");
    headlight.transform().setPosition({0, 1, 2});
    // The projector's far clip plane becomes the range of the gathered spot light, 16 here.
    headlight.addComponent<Projector>().farClipPlane = 16.0f;

    world->frame(0.025f);
    const RenderFrame& frame = system->frames().front();
    EXPECT_FLOAT_EQ(frame.sun.intensity, 1.2f);
    EXPECT_LT(glm::distance(frame.sun.direction, sun.transform().forward()), 1e-5f);
    ASSERT_EQ(frame.spotLights.size(), 1u);
    EXPECT_FLOAT_EQ(frame.spotLights.front().range, 16.0f);
    EXPECT_EQ(frame.spotLights.front().position, glm::vec3(0, 1, 2));

    // Both have to go: with the sun alone disabled, the moon would be the brightest directional
    // light left.
    sunLight.setEnabled(false);
    moon.setEnabled(false);
    world->frame(0.025f);
    EXPECT_EQ(system->frames().front().sun.intensity, 0.0f) << "no sun at night";
}

TEST_F(SceneRendering, CamerasDrawLowestDepthFirstAndShowOnlyTheirLayers) {
    // The main camera was created first but has the greater depth, so creation order would give
    // the wrong result: -1 has to come before 1.
    camera->depth = 1.0f;
    Camera& overlay = GameObject::create("Overlay camera").addComponent<Camera>();
    overlay.depth = -1.0f;
    overlay.cullingMask = 1u << 5;
    glowingBox({0, 0, 5}, {1, 0, 0}).gameObject().setLayer(5);
    glowingBox({0, 0, 6}, {0, 1, 0});

    world->frame(0.025f);
    ASSERT_EQ(system->frames().size(), 2u);
    EXPECT_EQ(system->frames()[0].items.size(), 1u) << "the overlay camera sees layer 5 only";
    EXPECT_EQ(system->frames()[1].items.size(), 2u);
}

TEST_F(SceneRendering, ActiveSceneSettingsSetFogAmbientAndSky) {
    RenderSettings& settings = GameObject::create("Settings").addComponent<RenderSettings>();
    settings.fog = true;
    settings.fogColor = {0.2f, 0.3f, 0.4f, 1.0f};
    settings.ambientLight = {0.1f, 0.1f, 0.1f, 1.0f};
    settings.skyZenith = Color::red();
    world->frame(0.025f);
    const RenderFrame& frame = system->frames().front();
    EXPECT_TRUE(frame.fog.enabled);
    // The frame keeps colours as three components, so the alpha of the setting is dropped.
    EXPECT_EQ(frame.fog.colour, glm::vec3(0.2f, 0.3f, 0.4f));
    EXPECT_EQ(frame.ambient, glm::vec3(0.1f));
    EXPECT_EQ(frame.sky.zenith, glm::vec3(1, 0, 0));

    // Changing the component between frames shows that the settings are read again and not cached.
    settings.fog = false;
    world->frame(0.025f);
    EXPECT_FALSE(system->frames().front().fog.enabled);
}

TEST_F(SceneRendering, ParticlesOfEmittingSystemsAreDrawnAndVanishWithTheirObject) {
    GameObject& exhaust = GameObject::create("Exhaust");
    exhaust.transform().setPosition({0, 0, 5});
    ParticleSystem& smoke = exhaust.addComponent<ParticleSystem>();
    smoke.rate = 40.0f;
    // Ten frames of 0.025 s make 0.25 s, which at 40 particles a second is about ten particles.
    for (int i = 0; i < 10; ++i) {
        world->frame(0.025f);
    }
    ASSERT_EQ(system->frames().front().particles.size(), 1u);
    EXPECT_FALSE(system->frames().front().particles.front().particles.empty());

    smoke.setEmissionEnabled(false);
    EXPECT_FALSE(smoke.emissionEnabled());
    world->frame(0.025f);
    // The outer list holds one batch for each particle system. The batch stays while particles
    // live, although no new ones are emitted.
    EXPECT_EQ(system->frames().front().particles.size(), 1u) << "living particles finish their lives";

    exhaust.setActive(false);
    world->frame(0.025f);
    EXPECT_TRUE(system->frames().front().particles.empty());
}

TEST_F(SceneRendering, RequestedScreenshotIsAPngOfTheFrame) {
    glowingBox({0, 0, 3}, {1, 0, 0});
    TempDir folder;
    const std::string path = (folder.path() / "frame.png").string();
    // The callback captures this by reference and runs inside world->frame, while the variable is
    // still alive. Counting, unlike a flag, also catches a second call.
    int answers = 0;
    system->requestScreenshot(path, [&](bool written) {
        EXPECT_TRUE(written);
        ++answers;
    });
    EXPECT_TRUE(system->screenshotPending());
    world->frame(0.025f);
    EXPECT_EQ(answers, 1);
    EXPECT_FALSE(system->screenshotPending());

    const std::optional<Image> shot = Image::load(path);
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->width(), 160);
    EXPECT_EQ(shot->height(), 120);
    EXPECT_EQ(shot->pixel(80, 60), glm::u8vec4(255, 0, 0, 255)) << "the box in the middle";
    EXPECT_EQ(shot->pixel(2, 2), glm::u8vec4(0, 0, 0, 255)) << "the clear colour around it";
    EXPECT_EQ(errorsLogged(), 0u);
}

TEST_F(SceneRendering, WithoutDrawingEveryFrameOnlyScreenshotFramesAreDrawn) {
    glowingBox({0, 0, 3}, {1, 0, 0});
    system->setDrawEveryFrame(false);
    world->frame(0.025f);
    EXPECT_EQ(system->stats().drawCalls, 0);

    TempDir folder;
    const std::filesystem::path path = folder.path() / "only.png";
    // A pending screenshot makes the next frame draw even though drawing every frame is off.
    system->requestScreenshot(path.string());
    world->frame(0.025f);
    EXPECT_EQ(system->stats().drawCalls, 1);
    EXPECT_TRUE(std::filesystem::exists(path));
}

TEST_F(SceneRendering, AScreenshotThatCannotBeWrittenSaysSo) {
    TempDir folder;
    // The parent folder does not exist and nothing creates it, so the write has to fail.
    const std::string path = (folder.path() / "no such folder" / "frame.png").string();
    // Starts as true, so a callback that never runs fails the check as well.
    bool answer = true;
    system->requestScreenshot(path, [&](bool written) { answer = written; });
    world->frame(0.025f);
    EXPECT_FALSE(answer);
    ASSERT_EQ(errorsLogged(), 1u);
}

TEST_F(SceneRendering, F12WritesAScreenshotIntoTheScreenshotFolder) {
    TempDir folder;
    system->setScreenshotFolder(folder.path());
    SDL_Event press{};
    press.type = SDL_KEYDOWN;
    press.key.keysym.sym = SDLK_F12;
    // SDL_PushEvent returns 1 when the event was queued, 0 when a filter dropped it and a negative
    // number on error.
    ASSERT_EQ(SDL_PushEvent(&press), 1);
    window->pumpEvents();
    // The key press only leaves a request; the file appears with the next frame.
    EXPECT_TRUE(system->screenshotPending());
    world->frame(0.025f);
    int written = 0;
    // The system picks the file name itself, so the check goes by extension and count.
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
        EXPECT_EQ(entry.path().extension(), ".png");
        ++written;
    }
    EXPECT_EQ(written, 1);
}

TEST_F(SceneRendering, MaterialTexturesAreLoadedByNameFromTheAssetFolder) {
    TempDir folder;
    AssetFolder::set(folder.path());
    std::filesystem::create_directories(folder.path() / "textures");
    ASSERT_TRUE(Image(4, 4, {0, 0, 255, 255}).savePng((folder.path() / "textures" / "blue.png").string()));

    MeshRenderer& box = glowingBox({0, 0, 3}, {0, 0, 0});
    box.material.color = Color::white();
    box.material.texturePath = "textures/blue.png";
    GameObject& sun = GameObject::create("Sun");
    // With no emission the box needs light. An unrotated sun shines along +Z, the way the camera
    // looks, and so lights the face the camera sees.
    sun.addComponent<Light>().lightType = Light::Type::Directional;
    system->requestScreenshot((folder.path() / "shot.png").string());
    world->frame(0.025f);
    const std::optional<Image> shot = Image::load((folder.path() / "shot.png").string());
    ASSERT_TRUE(shot);
    const glm::u8vec4 centre = shot->pixel(80, 60);
    // Shading keeps the blue from being exact, so the check asks for a clear lead over red, not
    // for one value.
    EXPECT_GT(centre.z, centre.x + 60) << "the texture tints the white surface blue";
    EXPECT_EQ(centre.x, centre.y);

    box.material.texturePath = "../outside.png";
    world->frame(0.025f);
    // The history runs from SetUp, so a count of one also shows that loading blue.png logged no
    // error.
    EXPECT_EQ(errorsLogged(), 1u) << "a name leaving the asset folder is refused";
}

TEST_F(SceneRendering, TextStandsReadableInItsColour) {
    GameObject& sign = GameObject::create("Sign");
    sign.transform().setPosition({0, 0, 4});
    TextMesh& text = sign.addComponent<TextMesh>();
    text.text = "HAUL\nBOUND";
    text.characterSize = 1.0f;
    text.color = Color::green();
    TempDir folder;
    const std::string path = (folder.path() / "sign.png").string();
    system->requestScreenshot(path);
    world->frame(0.025f);
    ASSERT_EQ(system->frames().front().items.size(), 1u);
    const std::optional<Image> shot = Image::load(path);
    ASSERT_TRUE(shot);
    int green = 0;
    for (int y = 0; y < shot->height(); ++y) {
        for (int x = 0; x < shot->width(); ++x) {
            const glm::u8vec4 pixel = shot->pixel(x, y);
            green += pixel == glm::u8vec4(0, 255, 0, 255) ? 1 : 0;
            // Background and glyphs both lack red, so any red in the picture would be a stray
            // colour.
            EXPECT_EQ(pixel.x, 0);
        }
    }
    EXPECT_GT(green, 100) << "the glyphs face the camera";

    // The component stays enabled; empty text alone is enough to leave it out of the frame.
    text.text.clear();
    world->frame(0.025f);
    EXPECT_TRUE(system->frames().front().items.empty());
}

} // namespace
} // namespace hb
