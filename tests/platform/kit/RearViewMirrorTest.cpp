/*
 * Checks where the mirror's glass lands on the screen and when its live view is switched on.
 * screenRect() is tested alone against rectangles worked out by hand, given as fractions of the
 * screen with y counted from the bottom. The second test runs the whole component in a world and
 * steps through the quality levels.
 */
#include "platform/kit/RearViewMirror.hpp"

#include "platform/core/World.hpp"
#include "platform/render/QualitySettings.hpp"
#include "platform/ui/Screen.hpp"

#include <gtest/gtest.h>
#include <string>

namespace hb {
namespace {

TEST(RearViewMirror, FindsTheGlassOnTheScreenOrNothingWhenItIsOutOfView) {
    CameraView eye; // at the origin looking along +z, 60 degrees high
    struct Case {
        std::string what;
        Vec3 at;
        float yaw;
        std::optional<Vec4> rect;
    };
    // A 0.2 × 0.2 pane 2 m ahead spans tan⁻¹(0.05) each way: 0.0866 of the half height at a square aspect.
    const float half = 0.05f / std::tan(glm::radians(30.0f)) * 0.5f;
    // Here half is about 0.0433, so the pane straight ahead starts at 0.4567 and is 0.0866 wide.
    // The pane centred on the top edge is clipped: it starts at 0.9567 and keeps half its height.
    // The one turned by 90 degrees is edge-on to the eye and gives no rectangle.
    const Case cases[] = {
        {"straight ahead", {0, 0, 2}, 0, Vec4(0.5f - half, 0.5f - half, 2 * half, 2 * half)},
        {"behind the eye", {0, 0, -2}, 0, std::nullopt},
        {"far off to the side", {0, 0, 2}, 90, std::nullopt},
        {"half off the top",
         {0, 2 * std::tan(glm::radians(30.0f)), 2},
         0,
         Vec4(0.5f - half, 1 - half, 2 * half, half)},
        {"beside the screen", {5, 0, 2}, 0, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Mat4 glass = glm::translate(Mat4(1.0f), c.at) * glm::mat4_cast(math::euler(0, c.yaw, 0));
        const std::optional<Vec4> rect = RearViewMirror::screenRect(eye, 1.0f, glass, {0.2f, 0.2f});
        // Stops a failing case before the missing rectangle would be dereferenced.
        ASSERT_EQ(rect.has_value(), c.rect.has_value());
        if (rect) {
            for (int i = 0; i < 4; ++i) {
                EXPECT_NEAR((*rect)[i], (*c.rect)[i], 1e-3f) << i;
            }
        }
    }
}

TEST(RearViewMirror, ShowsTheLiveViewOnlyAtTheQualityThatAffordsIt) {
    World world;
    ui::Screen::setSize({1280, 720});
    GameObject& main = GameObject::create("Main Camera");
    main.setTag("MainCamera");
    main.addComponent<Camera>();
    GameObject& glass = GameObject::create("Mirror");
    glass.transform().setPosition({-0.6f, 0.3f, 1.0f});
    GameObject& behind = GameObject::create("Rear View");
    Camera& view = behind.addComponent<Camera>();
    // Starts disabled, so the mirror must be what turns it on.
    view.setEnabled(false);
    RearViewMirror& mirror = glass.addComponent<RearViewMirror>();
    mirror.rearView = &view;
    mirror.minimumQuality = 3;
    // The quality level is global, so it is put back at the end for the tests that follow.
    const int before = QualitySettings::qualityLevel();
    for (const int level : {1, 2, 3, 4}) {
        SCOPED_TRACE(level);
        QualitySettings::setQualityLevel(level, false);
        world.frame(0.025f);
        EXPECT_EQ(view.enabled(), level >= 3);
        if (view.enabled()) {
            EXPECT_LT(view.rect.x, 0.5f) << "on the left of the screen";
            EXPECT_GT(view.rect.y, 0.5f) << "above the middle";
            EXPECT_LT(view.rect.z, 0.2f);
        }
    }
    glass.setActive(false);
    // No frame runs in between: deactivating the glass must switch the view off at once.
    EXPECT_FALSE(view.enabled()) << "off with the cab view";
    QualitySettings::setQualityLevel(before, false);
}

} // namespace
} // namespace hb
