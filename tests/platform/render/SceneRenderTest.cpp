/*
 * Draws one scene into an offscreen window and judges it by sampled pixels with margins, not
 * against a stored picture. SetUp fills a RenderFrame with camera, sun, fog and items. The test
 * draws it once, then uses pixelOf with the same camera to find where chosen world points landed.
 * Sky, lighting and haze are checked on that picture, and a screenshot file is read back and
 * compared with it.
 */
#include "OffscreenRendering.hpp"
#include "platform/render/Texture.hpp"
#include "platform/render/internal/TextureGenerator.hpp"
#include "support/TempDir.hpp"

#include <cstdlib>
#include <filesystem>

namespace hb {
namespace {

// A yard under the afternoon sun: ground, crates, a tank, sky and haze. Set HB_RENDER_SAMPLE to a
// file path to keep the picture for a look.
class SunlitYard : public OffscreenRendering {
protected:
    // The test samples fixed pixels such as (240, 0) and (100, 260), so a smaller size would need
    // new sample points.
    glm::ivec2 windowSize() const override { return {480, 270}; }

    void SetUp() override {
        OffscreenRendering::SetUp();
        // The next lines use the renderer, so stop here when there is no window to draw into.
        ASSERT_TRUE(window);
        RenderQuality quality;
        quality.shadows = true;
        quality.shadowMapSize = 1024;
        quality.antiAliasingSamples = 4;
        renderer->setQuality(quality);

        frame.camera.position = {0.0f, 3.0f, -12.0f};
        frame.camera.rotation =
            glm::quatLookAtLH(glm::normalize(glm::vec3(0.0f, -2.0f, 16.0f)), glm::vec3(0, 1, 0));
        frame.sun.direction = glm::normalize(glm::vec3(1.0f, -1.3f, 0.2f));
        frame.sun.colour = {1.0f, 0.95f, 0.85f};
        frame.sun.intensity = 1.2f;
        frame.fog.enabled = true;
        // Distant ground fades towards the colour of the sky's lower edge, so the two meet without
        // a visible line.
        frame.fog.colour = frame.sky.horizon;
        frame.fog.density = 0.012f;

        Material& ground = material({0.45f, 0.6f, 0.3f, 1.0f});
        ground.texture = std::make_shared<Texture>(
            TextureGenerator::noise(128, 4, 4, 3, {150, 150, 130, 255}, {255, 255, 235, 255}));
        ground.textureScale = glm::vec2(40.0f);
        // Items hold the addresses of meshes and materials, so the references from mesh() and
        // material() must stay valid until the frame is drawn.
        frame.items.push_back({&mesh(MeshBuilder::plane({200, 200}, 4)), &ground});

        const Mesh& crate = mesh(MeshBuilder::box({2, 2, 2}));
        Material& red = material({0.75f, 0.2f, 0.15f, 1.0f});
        Material& blue = material({0.2f, 0.35f, 0.75f, 1.0f});
        red.setFloat(Material::kGlossiness, 0.4f);
        frame.items.push_back({&crate, &red, placed(kCrate, 45.0f)});
        frame.items.push_back({&crate, &blue, placed({-5.0f, 1.0f, 6.0f}, 10.0f)});
        frame.items.push_back({&crate, &blue, placed({-1.5f, 1.0f, 14.0f}, -20.0f)});
        Material& steel = material({0.7f, 0.7f, 0.72f, 1.0f});
        steel.setFloat(Material::kGlossiness, 0.6f);
        frame.items.push_back(
            {&mesh(MeshBuilder::cylinder(1.2f, 3.0f, 32)), &steel, placed({-2.5f, 1.5f, 2.0f})});
    }

    // Centre of the red crate, shared by SetUp and the test's face points. The crate is 2 units
    // high, so a centre at y = 1 rests it on the ground.
    static constexpr glm::vec3 kCrate{3.0f, 1.0f, 2.0f};
    RenderFrame frame;
};

// Mean colour of the 3 x 3 pixels around the centre, in 0 to 255 levels, so that one odd texel or
// edge pixel does not decide a check. The centre must lie at least one pixel inside the picture.
glm::vec3 average(const Image& image, glm::ivec2 centre) {
    glm::vec3 sum(0.0f);
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            sum += glm::vec3(glm::vec4(image.pixel(centre.x + dx, centre.y + dy)));
        }
    }
    return sum / 9.0f;
}

TEST_F(SunlitYard, ShowsSkyAboveAndCratesLitFromTheSunSide) {
    const Image picture = draw(frame);
    ASSERT_EQ(picture.width(), 480);
    ASSERT_EQ(picture.height(), 270);

    // The top row looks into the sky, between its horizon and zenith colours.
    const glm::vec3 top(glm::vec4(picture.pixel(240, 0)));
    // Taking the smaller and larger value per channel makes the range hold whichever end of the
    // sky is brighter; 3 levels of slack cover rounding.
    const glm::vec3 low = glm::min(frame.sky.horizon, frame.sky.zenith) * 255.0f - 3.0f;
    const glm::vec3 high = glm::max(frame.sky.horizon, frame.sky.zenith) * 255.0f + 3.0f;
    EXPECT_TRUE(glm::all(glm::greaterThanEqual(top, low)) && glm::all(glm::lessThanEqual(top, high)))
        << top.x << " " << top.y << " " << top.z;

    // The crate turned 45 degrees shows two faces: the sun lights the left one, the right one is in
    // its own shadow.
    const glm::quat turn = glm::angleAxis(glm::radians(45.0f), glm::vec3(0, 1, 0));
    const glm::vec3 sunSide = kCrate + turn * glm::vec3(0.0f, 0.0f, -1.0f);
    const glm::vec3 shadowSide = kCrate + turn * glm::vec3(1.0f, 0.0f, 0.0f);
    // Guards the test's own geometry: the left normal turns to about (-0.71, 0, -0.71) and gives
    // 0.51 against the sun, the right one to (0.71, 0, -0.71) and gives -0.34.
    ASSERT_GT(glm::dot(turn * glm::vec3(0, 0, -1), -frame.sun.direction), 0.3f);
    ASSERT_LT(glm::dot(turn * glm::vec3(1, 0, 0), -frame.sun.direction), 0.0f);
    const glm::vec3 lit = average(picture, pixelOf(frame.camera, sunSide));
    const glm::vec3 unlit = average(picture, pixelOf(frame.camera, shadowSide));
    EXPECT_GT(lit.x, unlit.x + 40.0f);
    EXPECT_GT(lit.x, lit.z) << "the red crate stays red";

    // Haze: the far ground is nearer the fog colour than the near ground.
    const glm::vec3 fog = frame.fog.colour * 255.0f;
    // The near point is about 8.6 units from the camera and the far one about 92, so fog has far
    // more depth to act on there.
    const glm::vec3 near = average(picture, pixelOf(frame.camera, {0.5f, 0.0f, -4.0f}));
    const glm::vec3 far = average(picture, pixelOf(frame.camera, {0.5f, 0.0f, 80.0f}));
    EXPECT_LT(glm::distance(far, fog), 0.5f * glm::distance(near, fog));

    TempDir folder;
    const std::string path = (folder.path() / "yard.png").string();
    ASSERT_TRUE(Screenshot::write(*window, path));
    const std::optional<Image> written = Image::load(path);
    ASSERT_TRUE(written);
    // PNG keeps pixels exactly, so equality is fair. One sample near the top and one near the
    // bottom reveal a picture written upside down.
    EXPECT_EQ(written->pixel(240, 0), picture.pixel(240, 0)) << "rows stay top first";
    EXPECT_EQ(written->pixel(100, 260), picture.pixel(100, 260));
    if (const char* keep = std::getenv("HB_RENDER_SAMPLE")) {
        // Copied while the temporary folder still exists; without overwriting, a second run with
        // the same target would throw.
        std::filesystem::copy_file(path, keep, std::filesystem::copy_options::overwrite_existing);
    }
}

} // namespace
} // namespace hb
