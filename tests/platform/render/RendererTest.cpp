/*
 * Gives hand-built frames straight to the renderer, without a world, and checks the resulting
 * picture and the renderer's statistics. Most frames start dark, so that a pixel's colour can be
 * traced to the one light, glow or particle under test. Points in the scene are projected through
 * the frame's camera to find the pixel to read. Quality set on the renderer stays in force for
 * later draws, so comparisons draw once, change the quality and draw again. Expected colours
 * follow from the square-root display curve or from the blend factors.
 */
#include "OffscreenRendering.hpp"
#include "platform/render/AssetFolder.hpp"
#include "platform/render/QualitySettings.hpp"
#include "platform/render/Texture.hpp"
#include "support/TempDir.hpp"

#include <cmath>

namespace hb {
namespace {

// A frame without sky or lights: only what glows shows, on black.
RenderFrame darkFrame() {
    RenderFrame frame;
    // A solid colour also keeps the sky out of the draw count, where it would add one.
    frame.camera.clear = CameraView::Clear::Colour;
    frame.camera.clearColour = glm::vec3(0.0f);
    // A default frame has a sun that shines, which the shadow tests below rely on, so it has to be
    // switched off here.
    frame.sun.intensity = 0.0f;
    frame.ambient = glm::vec3(0.0f);
    return frame;
}

// Linear light as the shaders show it on screen (a gamma of 2).
glm::vec3 display(const glm::vec3& linear) {
    // Half of full linear light, 0.5, has the root 0.707 and shows as about 180, not 128.
    return glm::sqrt(linear) * 255.0f;
}

using Renderer_ = OffscreenRendering;

TEST_F(Renderer_, CopiesOfAMeshWithOneMaterialDrawTogether) {
    RenderFrame frame = darkFrame();
    frame.camera.position = {0, 0, -10};
    const Mesh& box = mesh(MeshBuilder::box(glm::vec3(1.0f)));
    const Material& a = glowing({1, 0, 0});
    const Material& b = glowing({0, 1, 0});
    for (int i = 0; i < 4; ++i) {
        // The materials alternate, a, b, a, b, so drawing in list order would take four draws.
        // Grouping by mesh and material makes it two.
        frame.items.push_back({&box, i % 2 == 0 ? &a : &b, placed({float(i) - 1.5f, 0, 0})});
    }
    // The camera stands at z = -10 and looks along +Z, so z = -20 is behind it. This is the one
    // item counted as culled.
    frame.items.push_back({&box, &a, placed({0, 0, -20})}); // behind the camera
    // An item without a mesh is skipped and does not count as culled.
    frame.items.push_back({nullptr, &a});                   // nothing to draw

    const Image picture = draw(frame);
    EXPECT_EQ(renderer->stats().drawCalls, 2);
    EXPECT_EQ(renderer->stats().materialChanges, 2);
    EXPECT_EQ(renderer->stats().culledItems, 1);
    // A box has six faces of two triangles each, 12 in all; the culled box adds none.
    EXPECT_EQ(renderer->stats().triangles, 4 * 12);
    for (int i = 0; i < 4; ++i) {
        // The boxes are 1 m deep around z = 0, so the face toward the camera lies at z = -0.5.
        const glm::u8vec4 pixel = picture.pixel(pixelOf(frame.camera, {float(i) - 1.5f, 0, -0.5f}).x,
                                                pixelOf(frame.camera, {float(i) - 1.5f, 0, -0.5f}).y);
        EXPECT_EQ(pixel, i % 2 == 0 ? glm::u8vec4(255, 0, 0, 255) : glm::u8vec4(0, 255, 0, 255))
            << "box " << i;
    }

    frame.camera.clear = CameraView::Clear::Sky;
    renderer->render(frame);
    EXPECT_EQ(renderer->stats().drawCalls, 3) << "the sky is one more";
}

TEST_F(Renderer_, AMirroredViewSwapsLeftAndRightAndStillDrawsFrontFaces) {
    // One-sided planes facing the camera: with the winding left as it was, they would be culled.
    RenderFrame frame = darkFrame();
    frame.camera = lookingDown({0, 6, 0});
    // Assigning the camera replaced the one set up by darkFrame, so its clear mode and colour have
    // to be set again.
    frame.camera.clear = CameraView::Clear::Colour;
    frame.camera.clearColour = glm::vec3(0.0f);
    const Mesh& pane = mesh(MeshBuilder::plane({1.5f, 1.5f}));
    frame.items.push_back({&pane, &glowing({1, 0, 0}), placed({-2, 0, 0})});
    frame.items.push_back({&pane, &glowing({0, 1, 0}), placed({2, 0, 0})});
    // Both pixels are worked out once, from the unmirrored camera. The mirrored round reads the
    // same two places and has to find the colours exchanged.
    const glm::ivec2 left = pixelOf(frame.camera, {-2, 0, 0});
    const glm::ivec2 right = pixelOf(frame.camera, {2, 0, 0});
    for (const bool mirrored : {false, true}) {
        SCOPED_TRACE(mirrored ? "mirrored" : "plain");
        frame.camera.mirrored = mirrored;
        const Image picture = draw(frame);
        const glm::u8vec4 red(255, 0, 0, 255);
        const glm::u8vec4 green(0, 255, 0, 255);
        EXPECT_EQ(picture.pixel(left.x, left.y), mirrored ? green : red);
        EXPECT_EQ(picture.pixel(right.x, right.y), mirrored ? red : green);
    }
}

TEST_F(Renderer_, ClearsToTheCameraColour) {
    RenderFrame frame = darkFrame();
    frame.camera.clearColour = {0.2f, 0.4f, 0.6f};
    const Image picture = draw(frame);
    // The clear colour reaches the screen without the display curve: 0.2, 0.4 and 0.6 times 255
    // are 51, 102 and 153.
    EXPECT_EQ(picture.pixel(5, 5), glm::u8vec4(51, 102, 153, 255));
}

struct EmissionCase {
    const char* name;
    float intensity; // negative: property unset
    // Red channel of the centre pixel, from 0 to 255.
    float expectedRed;
};

class RendererEmission : public OffscreenRendering, public testing::WithParamInterface<EmissionCase> {};

TEST_P(RendererEmission, IsScaledByTheIntensityProperty) {
    RenderFrame frame = darkFrame();
    frame.camera.position = {0, 0, -3};
    Material& lamp = glowing({1, 0, 0});
    // The unset case skips this call to show that a material without the property glows at full
    // strength.
    if (GetParam().intensity >= 0.0f) {
        lamp.setFloat(Material::kIntensity, GetParam().intensity);
    }
    // Without a placement the box stands at the origin, 3 m in front of the camera and in the
    // middle of the picture.
    frame.items.push_back({&mesh(MeshBuilder::box(glm::vec3(1.0f))), &lamp});
    const Image picture = draw(frame);
    EXPECT_NEAR(picture.pixel(80, 60).x, GetParam().expectedRed, 2.0f);
}

INSTANTIATE_TEST_SUITE_P(Intensity, RendererEmission,
                         testing::Values(EmissionCase{"unset", -1.0f, 255.0f},
                                         EmissionCase{"off", 0.0f, 0.0f},
                                         EmissionCase{"half", 0.5f, display(glm::vec3(0.5f)).x}),
                         [](const auto& info) { return std::string(info.param.name); });

struct FogCase {
    const char* name;
    FogSettings::Mode mode;
    float density;
    // The share of the surface's own colour that gets through: 1 would be no fog and 0 nothing but
    // fog.
    float visibility; // at 60 metres
};

class RendererFog : public OffscreenRendering, public testing::WithParamInterface<FogCase> {};

TEST_P(RendererFog, BlendsTowardTheFogColourWithDistance) {
    RenderFrame frame = darkFrame();
    // Linear fog runs from 20 to 100 m, so at 60 m (100 - 60) / (100 - 20) = 0.5 gets through. For
    // the other modes density times distance is 0.02 * 60 = 1.2, which gives exp(-1.2), about
    // 0.30, and exp(-1.2 * 1.2), about 0.24.
    frame.fog = {true, GetParam().mode, {1.0f, 0.0f, 0.0f}, GetParam().density, 20.0f, 100.0f};
    // The face of a white glowing wall 60 metres ahead.
    frame.items.push_back(
        {&mesh(MeshBuilder::box({40, 40, 4})), &glowing(glm::vec3(1.0f)), placed({0, 0, 62})});
    const Image picture = draw(frame);
    // Fog and surface are mixed in linear light and the display curve comes last. At a visibility
    // of 0.5 red stays at 255, while green and blue show as about 180.
    const glm::vec3 expected = display(glm::mix(glm::vec3(1, 0, 0), glm::vec3(1.0f), GetParam().visibility));
    const glm::vec3 seen(glm::vec4(picture.pixel(80, 60)));
    EXPECT_LT(glm::distance(seen, expected), 4.0f) << seen.x << " " << seen.y << " " << seen.z;
}

INSTANTIATE_TEST_SUITE_P(Modes, RendererFog,
                         testing::Values(FogCase{"linear", FogSettings::Mode::Linear, 0.0f, 0.5f},
                                         FogCase{"exponential", FogSettings::Mode::Exponential, 0.02f,
                                                 std::exp(-1.2f)},
                                         FogCase{"exponential_squared", FogSettings::Mode::ExponentialSquared,
                                                 0.02f, std::exp(-1.44f)}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Renderer_, FogOffLeavesColoursAlone) {
    RenderFrame frame = darkFrame();
    // Over 60 m a density of 0.5 would leave almost nothing but red, so fog that was applied in
    // spite of being off could not be missed.
    frame.fog = {false, FogSettings::Mode::Exponential, {1.0f, 0.0f, 0.0f}, 0.5f};
    frame.items.push_back(
        {&mesh(MeshBuilder::box({40, 40, 4})), &glowing(glm::vec3(1.0f)), placed({0, 0, 62})});
    EXPECT_EQ(draw(frame).pixel(80, 60), glm::u8vec4(255, 255, 255, 255));
}

// At night, a lamp 2 m above the middle of a grey yard; the camera looks straight down.
class NightYard : public OffscreenRendering {
protected:
    void SetUp() override {
        OffscreenRendering::SetUp();
        // A fatal failure in the base SetUp leaves only that function, so the window is checked
        // again before anything is built on it.
        ASSERT_TRUE(window);
        frame = darkFrame();
        frame.camera = lookingDown({0, 12, 0});
        frame.camera.clear = CameraView::Clear::Colour;
        frame.camera.clearColour = glm::vec3(0.0f);
        frame.items.push_back({&mesh(MeshBuilder::plane({40, 40}, 8)), &material({0.8f, 0.8f, 0.8f, 1.0f})});
    }

    // Reads the picture where a point of the ground, given in metres, appears. The point has to
    // lie within the camera's view.
    float brightnessAt(const Image& picture, const glm::vec3& ground) const {
        return brightness(picture.pixel(pixelOf(frame.camera, ground).x, pixelOf(frame.camera, ground).y));
    }

    // Set up afresh for every test, which then adds its own lights before drawing.
    RenderFrame frame;
};

TEST_F(NightYard, PointLightFadesOutAtItsRange) {
    // Range 6, hung 2 m up. The ground right below is 2 m away, (3, 0, 0) about 3.6 m and (7, 0,
    // 0) about 7.3 m, which is out of reach. With no other light, out of reach means exactly 0.
    frame.pointLights.push_back({{0, 2, 0}, {1, 1, 1}, 3.0f, 6.0f});
    const Image picture = draw(frame);
    EXPECT_GT(brightnessAt(picture, {0, 0, 0}), 100.0f);
    EXPECT_GT(brightnessAt(picture, {0, 0, 0}), brightnessAt(picture, {3, 0, 0}));
    EXPECT_EQ(brightnessAt(picture, {7, 0, 0}), 0.0f) << "beyond the range";
}

TEST_F(NightYard, SpotLightLightsOnlyItsCone) {
    // Pointing down and forward: a 40 degree cone around the point 2 m ahead.
    SpotLight headlight;
    headlight.position = {0, 2, 0};
    // Falling at 45 degrees from 2 m up, the axis meets the ground at z = 2.
    headlight.direction = glm::normalize(glm::vec3(0, -1, 1));
    headlight.intensity = 3.0f;
    headlight.range = 12.0f;
    // The point at (0, 0, -2) lies 90 degrees off the axis and the one at (3, 0, 2) about 47
    // degrees, both well outside the cone.
    headlight.angle = 40.0f;
    headlight.innerAngle = 30.0f;
    frame.spotLights.push_back(headlight);
    const Image picture = draw(frame);
    EXPECT_GT(brightnessAt(picture, {0, 0, 2}), 60.0f);
    EXPECT_EQ(brightnessAt(picture, {0, 0, -2}), 0.0f) << "behind the lamp";
    EXPECT_EQ(brightnessAt(picture, {3, 0, 2}), 0.0f) << "beside the cone";
}

// Headlights 1 m above the ground at the yard's south edge, aimed level along +Z, as on a truck.
SpotLight levelHeadlight(bool beam) {
    SpotLight headlight;
    headlight.position = {0, 1, -6};
    // The direction keeps its default, which has to be level along +Z for the points checked ahead
    // of the lamp.
    headlight.intensity = 1.5f;
    headlight.range = 30.0f;
    headlight.angle = 30.0f;
    headlight.innerAngle = 20.0f;
    headlight.beam = beam;
    headlight.aspect = 2.0f;
    return headlight;
}

TEST_F(NightYard, ABeamLightsTheGroundFarAheadThatASpotLightOnlyGrazes) {
    // The beam flag is the only difference between the two pictures. The checked point is 8 m
    // ahead and 1 m below the lamp, about 7 degrees off the axis and so within the cone either
    // way, but the light meets the ground at that same shallow angle.
    frame.spotLights = {levelHeadlight(false)};
    const float grazed = brightnessAt(draw(frame), {0, 0, 2});
    frame.spotLights = {levelHeadlight(true)};
    const Image picture = draw(frame);
    EXPECT_GT(brightnessAt(picture, {0, 0, 2}), 60.0f) << "8 m ahead";
    EXPECT_GT(brightnessAt(picture, {0, 0, 2}), 2.0f * grazed);
    // 2 m to the side at 8 m is about 14 degrees off the axis; the next point, 6 m to the side, is
    // about 37 degrees off and has to stay dark.
    EXPECT_GT(brightnessAt(picture, {2, 0, 2}), 40.0f) << "the beam is wider than it is high";
    EXPECT_EQ(brightnessAt(picture, {6, 0, 2}), 0.0f) << "beside the beam";
    EXPECT_EQ(brightnessAt(picture, {0, 0, -6.5f}), 0.0f) << "behind the lamp";
}

TEST_F(NightYard, TheLowestQualityStillLightsTheHeadlightsAmongManyLamps) {
    for (int i = 0; i < 12; ++i) {
        // These lamps reach 2 m and stand about 7 m from the checked point, so they compete for
        // places among the lights without adding to the brightness there.
        frame.pointLights.push_back({{-6.0f + float(i), 1, -5}, {1, 1, 1}, 0.5f, 2.0f});
    }
    frame.spotLights = {levelHeadlight(true)};
    renderer->setQuality(QualitySettings::preset(0));
    EXPECT_GT(brightnessAt(draw(frame), {0, 0, 2}), 60.0f);
}

TEST_F(NightYard, KeepsTheNearestLightsWhenThereAreTooMany) {
    // Far more lamps than a frame takes, all dim but one bright lamp at the centre, which is nearest.
    for (int i = 0; i < 30; ++i) {
        // Steps of 0.2 radians spread the 30 lamps over nearly a full circle of 15 m radius. With
        // a range of 3 m none of them reaches the centre.
        const float angle = float(i) * 0.2f;
        frame.pointLights.push_back({{15 * std::cos(angle), 1, 15 * std::sin(angle)}, {1, 1, 1}, 0.5f, 3.0f});
    }
    // Added last, so keeping simply the first lights in the list would drop it and leave the
    // centre dark.
    frame.pointLights.push_back({{0, 2, 0}, {1, 1, 1}, 3.0f, 6.0f});
    const Image picture = draw(frame);
    EXPECT_GT(brightnessAt(picture, {0, 0, 0}), 100.0f);
}

TEST_F(Renderer_, SunShadowsDarkenTheGroundBehindACaster) {
    // The default frame is used here because its sun has to shine.
    RenderFrame frame;
    frame.camera = lookingDown({4, 12, 0});
    // The light falls at 45 degrees toward +X, so a box 2 m up throws its shadow 2 m to the side,
    // around (2, 0, 0).
    frame.sun.direction = glm::normalize(glm::vec3(1, -1, 0));
    frame.items.push_back({&mesh(MeshBuilder::plane({40, 40})), &material({0.8f, 0.8f, 0.8f, 1.0f})});
    // Floating 2 m up, so its shadow falls 2 m along +X.
    frame.items.push_back(
        {&mesh(MeshBuilder::box(glm::vec3(1.0f))), &material(glm::vec4(1.0f)), placed({0, 2, 0})});
    const glm::ivec2 shaded = pixelOf(frame.camera, {2, 0, 0});
    const glm::ivec2 open = pixelOf(frame.camera, {6, 0, 2});

    // Drawn through the edge smoothing, which leaves the depth test off, as the user interface does.
    RenderQuality quality;
    quality.pictureScale = 0.75f;
    quality.edgeSmoothing = true;
    renderer->setQuality(quality);
    const Image without = draw(frame);
    // Shadows are the only thing that changes between the two pictures, so a darker pixel can be
    // put down to them.
    quality.shadows = true;
    quality.shadowMapSize = 512;
    renderer->setQuality(quality);
    const Image with = draw(frame);

    EXPECT_LT(brightness(with.pixel(shaded.x, shaded.y)),
              brightness(without.pixel(shaded.x, shaded.y)) - 40.0f);
    // A shadow map compared without enough margin would darken the very surface it was drawn from,
    // and the open ground would then differ between the pictures.
    EXPECT_NEAR(brightness(with.pixel(open.x, open.y)), brightness(without.pixel(open.x, open.y)), 2.0f)
        << "lit ground does not shadow itself";
    EXPECT_GT(renderer->stats().drawCalls, 3) << "the shadow pass draws too";
}

// The ground's picture is read from the asset folder on its first draw, after the shadow map has been
// bound for the frame: the first frame already shows the shadow.
TEST_F(Renderer_, ATextureLoadedOnItsFirstDrawLeavesTheShadowMapInPlace) {
    const TempDir folder;
    ASSERT_TRUE(Image(4, 4, {255, 255, 255, 255}).savePng((folder.path() / "ground.png").string()));
    // The folder is shared by the whole process and the temporary one is deleted with this test,
    // so the old path is kept to be put back.
    const std::filesystem::path assets = AssetFolder::path();
    AssetFolder::set(folder.path());
    RenderFrame frame;
    frame.camera = lookingDown({4, 12, 0});
    frame.sun.direction = glm::normalize(glm::vec3(1, -1, 0));
    Material& ground = material({0.8f, 0.8f, 0.8f, 1.0f});
    ground.texturePath = "ground.png";
    frame.items.push_back({&mesh(MeshBuilder::plane({40, 40})), &ground});
    frame.items.push_back(
        {&mesh(MeshBuilder::box(glm::vec3(1.0f))), &material(glm::vec4(1.0f)), placed({0, 2, 0})});
    RenderQuality quality;
    quality.shadows = true;
    quality.shadowMapSize = 512;
    renderer->setQuality(quality);

    // Nothing may be drawn before this: an earlier draw would load the texture, and the case under
    // test would no longer arise.
    const Image first = draw(frame);
    AssetFolder::set(assets);
    const glm::ivec2 shaded = pixelOf(frame.camera, {2, 0, 0});
    const glm::ivec2 open = pixelOf(frame.camera, {6, 0, 2});
    // Shaded and open ground are compared within one picture, since a second picture for reference
    // would not be a first draw.
    EXPECT_LT(brightness(first.pixel(shaded.x, shaded.y)), brightness(first.pixel(open.x, open.y)) - 40.0f);
}

// Counts pixels that are neither background nor surface: only antialiased edges make those.
int blendedPixels(const Image& picture) {
    int count = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            // The box is white on black, so one channel is enough. The margins of 20 at either end
            // let nearly black and nearly white pixels pass as unblended.
            const float value = picture.pixel(x, y).x;
            count += value > 20.0f && value < 235.0f ? 1 : 0;
        }
    }
    return count;
}

TEST_F(Renderer_, AntiAliasingSmoothsEdgesOnlyWhenOn) {
    RenderFrame frame = darkFrame();
    frame.camera.position = {0, 0, -4};
    // The tilt makes the edges cut through pixels at varying places; edges along the pixel grid
    // could come out sharp even with anti-aliasing.
    glm::mat4 tilted = glm::rotate(glm::mat4(1.0f), glm::radians(25.0f), glm::vec3(0, 0, 1));
    frame.items.push_back({&mesh(MeshBuilder::box(glm::vec3(1.5f))), &glowing(glm::vec3(1.0f)), tilted});

    // With one sample a pixel is either box or background, so no value in between may appear.
    EXPECT_EQ(blendedPixels(draw(frame)), 0);
    RenderQuality quality;
    quality.antiAliasingSamples = 4;
    renderer->setQuality(quality);
    // Where fewer samples are available, the next check would say nothing about smoothing.
    ASSERT_GE(renderer->maxSamples(), 4);
    EXPECT_GT(blendedPixels(draw(frame)), 20);
}

// Edge smoothing blends the pixels along an edge, drawn at the window's size or scaled up to it.
TEST_F(Renderer_, EdgeSmoothingBlendsEdgesAtEveryPictureScale) {
    RenderFrame frame = darkFrame();
    frame.camera.position = {0, 0, -4};
    glm::mat4 tilted = glm::rotate(glm::mat4(1.0f), glm::radians(25.0f), glm::vec3(0, 0, 1));
    frame.items.push_back({&mesh(MeshBuilder::box(glm::vec3(1.5f))), &glowing(glm::vec3(1.0f)), tilted});
    for (const float scale : {1.0f, 0.5f}) {
        SCOPED_TRACE(scale);
        // Fresh settings in each round, so that edge smoothing from the round before does not
        // reach the plain picture.
        RenderQuality quality;
        quality.pictureScale = scale;
        renderer->setQuality(quality);
        const Image plain = draw(frame);
        quality.edgeSmoothing = true;
        renderer->setQuality(quality);
        const Image smoothed = draw(frame);
        ASSERT_EQ(smoothed.width(), 160);
        // At half scale the enlargement already blends some edge pixels, so the smoothed picture
        // is measured against the plain one and not against zero.
        EXPECT_GT(blendedPixels(smoothed), blendedPixels(plain) + 20);
        EXPECT_EQ(smoothed.pixel(80, 60), glm::u8vec4(255, 255, 255, 255))
            << "inside the box stays as it was";
        EXPECT_EQ(smoothed.pixel(2, 2), glm::u8vec4(0, 0, 0, 255));
    }
}

// At half the pixels the box stands where it stood, as large, with softer edges; with anti-aliasing
// too, the multisampled picture is resolved at its own size before it is scaled.
TEST_F(Renderer_, ARenderScaleDrawsFewerPixelsOfTheSamePicture) {
    RenderFrame frame = darkFrame();
    frame.camera.position = {0, 0, -4};
    glm::mat4 tilted = glm::rotate(glm::mat4(1.0f), glm::radians(25.0f), glm::vec3(0, 0, 1));
    frame.items.push_back({&mesh(MeshBuilder::box(glm::vec3(1.5f))), &glowing(glm::vec3(1.0f)), tilted});
    // Measures the box's area. Soft edge pixels count from half brightness up, so those gained and
    // lost along an edge roughly cancel out.
    const auto lit = [](const Image& picture) {
        int count = 0;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                count += picture.pixel(x, y).x > 127 ? 1 : 0;
            }
        }
        return count;
    };
    const Image full = draw(frame);
    const long screenPixels = 160 * 120;
    EXPECT_EQ(renderer->stats().scenePixels, screenPixels);

    for (const int samples : {0, 4}) {
        SCOPED_TRACE(samples);
        RenderQuality quality;
        quality.renderScale = 0.5f;
        quality.antiAliasingSamples = samples;
        renderer->setQuality(quality);
        const Image half = draw(frame);
        // The scale applies to the number of pixels and not to each side: the sides shrink by
        // about 0.707, for example to 113 by 85, which is 9605 of 19200. Rounding to whole pixels
        // needs the small tolerance.
        EXPECT_NEAR(static_cast<double>(renderer->stats().scenePixels) / screenPixels, 0.5, 0.01);
        ASSERT_EQ(half.width(), 160) << "scaled up to the whole screen";
        EXPECT_NEAR(lit(half), lit(full), lit(full) * 0.05);
        EXPECT_EQ(half.pixel(80, 60), glm::u8vec4(255, 255, 255, 255));
        EXPECT_EQ(half.pixel(2, 2), glm::u8vec4(0, 0, 0, 255));
        // Without multisampling the enlargement alone has to blend more pixels than the full-size
        // picture does; with it a fixed minimum is asked for.
        EXPECT_GT(blendedPixels(half), samples == 0 ? blendedPixels(full) : 20);
    }
}

TEST_F(Renderer_, SeeThroughSurfacesBlendFarToNear) {
    RenderFrame frame = darkFrame();
    frame.camera.position = {0, 0, -5};
    const Mesh& pane = mesh(MeshBuilder::box({2, 2, 0.1f}));
    Material& green = glowing({0, 1, 0}, 0.5f);
    Material& red = glowing({1, 0, 0}, 0.5f);
    green.blend = Material::Blend::Alpha;
    red.blend = Material::Blend::Alpha;
    // Listed near first: the renderer has to reorder them.
    frame.items.push_back({&pane, &green, placed({0, 0, 0})});
    // Farther away, so it has to be drawn first. Red over black gives 128, and green over that
    // halves it to 64 and adds 128 of its own. In list order the two numbers would be swapped.
    frame.items.push_back({&pane, &red, placed({0, 0, 1})});
    const glm::u8vec4 seen = draw(frame).pixel(80, 60);
    EXPECT_NEAR(seen.y, 128, 3);
    EXPECT_NEAR(seen.x, 64, 3);
}

// A half see-through green pane, or puff, in front of a glowing red wall: blended, it hides half the
// red; added, it hides none of it.
struct SeeThroughCase {
    Material::Blend blend;
    // Expected red at the centre pixel: the wall alone shows 128, which adding leaves whole and
    // blending halves to 64.
    int red;
};

class RendererSeeThrough : public OffscreenRendering, public testing::WithParamInterface<SeeThroughCase> {};

TEST_P(RendererSeeThrough, MixesOrAddsToWhatIsBehind) {
    RenderFrame frame = darkFrame();
    frame.camera.position = {0, 0, -5};
    frame.items.push_back({&mesh(MeshBuilder::box({6, 6, 0.1f})), &glowing({0.5f, 0, 0}), placed({0, 0, 2})});
    // A copy with the wall alone, so that the puff is later drawn without the pane in front of it.
    const RenderFrame wall = frame;

    Material& green = glowing({0, 1, 0}, 0.5f);
    green.blend = GetParam().blend;
    frame.items.push_back({&mesh(MeshBuilder::box({2, 2, 0.1f})), &green, placed({0, 0, 0})});
    const glm::u8vec4 pane = draw(frame).pixel(80, 60);
    EXPECT_NEAR(pane.x, GetParam().red, 3);
    EXPECT_NEAR(pane.y, 128, 3);

    frame = wall;
    const std::vector<Particle> puff = {{{0, 0, 0}, 2.0f, {0, 1, 0, 0.5f}}};
    // The first flag chooses adding over blending. The puff has the pane's colour and opacity, so
    // its centre has to give the same numbers.
    frame.particles.push_back({puff, GetParam().blend == Material::Blend::Additive, false});
    const glm::u8vec4 particle = draw(frame).pixel(80, 60);
    EXPECT_NEAR(particle.x, GetParam().red, 3);
    EXPECT_NEAR(particle.y, 128, 3);
}

INSTANTIATE_TEST_SUITE_P(Blends, RendererSeeThrough,
                         testing::Values(SeeThroughCase{Material::Blend::Alpha, 64},
                                         SeeThroughCase{Material::Blend::Additive, 128}),
                         [](const testing::TestParamInfo<SeeThroughCase>& info) {
                             return info.param.blend == Material::Blend::Alpha ? "alpha" : "additive";
                         });

TEST_F(Renderer_, TextureTopRowIsAtTheFarEndOfAPlane) {
    RenderFrame frame = darkFrame();
    frame.camera = lookingDown({0, 5, 0});
    // The new camera replaced darkFrame's, so the clear mode is set again.
    frame.camera.clear = CameraView::Clear::Colour;
    // Full white ambient light on a white material shows the texture's own colours, with no sun or
    // shading to alter them.
    frame.ambient = glm::vec3(1.0f);
    // Large enough that linear filtering blends only a thin band at the seam.
    Image halves(64, 64, {0, 0, 255, 255});
    // Rows count from the top of the image, so the first 32 turn red and the lower half stays
    // blue.
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 64; ++x) {
            halves.setPixel(x, y, {255, 0, 0, 255});
        }
    }
    Texture::Settings nearest;
    // Smaller mipmap levels would average red and blue near the seam, and a repeating texture
    // could mix them at the outer edges.
    nearest.mipmaps = false;
    nearest.wrap = Texture::Wrap::Clamp;
    Material& floor = material(glm::vec4(1.0f));
    floor.texture = std::make_shared<Texture>(halves, nearest);
    frame.items.push_back({&mesh(MeshBuilder::plane({20, 20})), &floor});
    const Image picture = draw(frame);
    EXPECT_EQ(picture.pixel(80, 20), glm::u8vec4(255, 0, 0, 255)) << "+Z, at the top of the screen";
    EXPECT_EQ(picture.pixel(80, 100), glm::u8vec4(0, 0, 255, 255));
}

// Two grey puffs of dust 10 m ahead: one in the open, one under a roof that shades it from the sun.
TEST_F(Renderer_, DustTakesTheSunTheShadeTheNightAndTheHeadlights) {
    RenderFrame frame = darkFrame();
    frame.camera.position = {0, 0, -10};
    // Nearly straight down: over the 3 m from the roof to the puffs the shadow moves about 0.3 m,
    // so the 4 m wide roof above x = 3 still covers the right puff and misses the left one.
    frame.sun = {glm::normalize(glm::vec3(0.1f, -1.0f, 0.1f)), glm::vec3(1.0f), 1.0f};
    frame.ambient = glm::vec3(0.3f);
    frame.items.push_back(
        {&mesh(MeshBuilder::box({4, 0.2f, 4})), &material(glm::vec4(1.0f)), placed({3, 3, 0})});
    const std::vector<Particle> dust = {{{-3, 0, 0}, 2.0f, {0.8f, 0.8f, 0.8f, 1}},
                                        {{3, 0, 0}, 2.0f, {0.8f, 0.8f, 0.8f, 1}}};
    // The last flag makes the particles take light; the other tests leave it false so that their
    // particles show their own colour.
    frame.particles.push_back({dust, false, true});
    const glm::ivec2 open = pixelOf(frame.camera, {-3, 0, 0});
    const glm::ivec2 shaded = pixelOf(frame.camera, {3, 0, 0});
    RenderQuality quality;
    quality.shadows = true;
    quality.shadowMapSize = 512;
    renderer->setQuality(quality);

    const Image day = draw(frame);
    EXPECT_GT(brightness(day.pixel(open.x, open.y)), 150.0f);
    EXPECT_LT(brightness(day.pixel(shaded.x, shaded.y)), brightness(day.pixel(open.x, open.y)) - 40.0f)
        << "in the roof's shade";

    // The same frame goes on into the night, where little ambient light is left. That picture is
    // then the reference for the headlight.
    frame.sun.intensity = 0.0f;
    frame.ambient = glm::vec3(0.05f);
    const Image night = draw(frame);
    EXPECT_LT(brightness(night.pixel(open.x, open.y)), 40.0f);

    SpotLight headlight;
    // 5 m in front of the open puff and half a metre above its centre, shining along +Z.
    headlight.position = {-3, 0.5f, -5};
    headlight.direction = {0, 0, 1};
    headlight.intensity = 1.5f;
    headlight.range = 20.0f;
    headlight.beam = true;
    headlight.aspect = 2.0f;
    frame.spotLights = {headlight};
    const Image lit = draw(frame);
    EXPECT_GT(brightness(lit.pixel(open.x, open.y)), brightness(night.pixel(open.x, open.y)) + 40.0f)
        << "in the headlights' beam";
}

TEST_F(Renderer_, ParticlesFaceTheCameraInOneDrawPerBatch) {
    RenderFrame frame = darkFrame();
    frame.camera.position = {0, 0, -10};
    const std::vector<Particle> sparks = {{{-2, 0, 0}, 2.0f, {1, 0.5f, 0, 1}}};
    // The nearer white puff is listed first. Drawn in that order the blue one behind would cover
    // it, so particles have to be sorted within their batch.
    const std::vector<Particle> smoke = {{{2, 0, 0}, 2.0f, {1, 1, 1, 1}}, {{2, 0, 1}, 2.0f, {0, 0, 1, 1}}};
    frame.particles.push_back({sparks, true, false});
    frame.particles.push_back({smoke, false, false});
    // An empty batch must not cost a draw: three batches are given and two draws expected.
    frame.particles.push_back({});
    const Image picture = draw(frame);
    EXPECT_EQ(renderer->stats().drawCalls, 2);

    const glm::ivec2 spark = pixelOf(frame.camera, {-2, 0, 0});
    const glm::ivec2 puff = pixelOf(frame.camera, {2, 0, 0});
    EXPECT_GT(picture.pixel(spark.x, spark.y).x, 200);
    EXPECT_GT(picture.pixel(spark.x, spark.y).y, 100);
    EXPECT_GT(picture.pixel(puff.x, puff.y).x, 200) << "the nearer white puff covers the blue one";
    // High above both puffs, where the background has to stay black.
    EXPECT_EQ(picture.pixel(80, 5), glm::u8vec4(0, 0, 0, 255));
}

} // namespace
} // namespace hb
