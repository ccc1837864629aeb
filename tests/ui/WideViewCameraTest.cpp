/*
 * Checks how the vertical field of view is chosen for a screen's aspect ratio: unchanged at 16:9
 * and wider, and enlarged on narrower screens until the same width is visible, up to 110 degrees.
 */
#include "ui/WideViewCamera.hpp"

#include <cmath>
#include <gtest/gtest.h>

namespace hb::test {
namespace {

// What the camera shows sideways, as the tangent of half the horizontal angle.
float sideways(float verticalFieldOfView, float aspect) {
    return std::tan(glm::radians(verticalFieldOfView) * 0.5f) * aspect;
}

TEST(WideViewCamera, NarrowScreensSeeAsFarSidewaysAsTheWidestOneTheSceneWasMadeFor) {
    constexpr float wide = 16.0f / 9.0f;
    struct Case {
        float aspect;
        float fieldOfView;
    };
    for (const Case& c : {Case{16.0f / 9.0f, 50.0f}, Case{2400.0f / 1080.0f, 50.0f}, Case{4.0f / 3.0f, 0.0f},
                          Case{1080.0f / 2400.0f, 0.0f}}) {
        SCOPED_TRACE(c.aspect);
        const float fov = WideViewCamera::fieldOfViewFor(50.0f, c.aspect, wide);
        if (c.fieldOfView > 0.0f) {
            EXPECT_FLOAT_EQ(fov, c.fieldOfView) << "as wide as the scene or wider: unchanged";
        } else {
            EXPECT_GT(fov, 50.0f);
            EXPECT_LE(fov, 110.0f);
            // At 4:3 the angle grows to about 63.7 degrees and the widths match. At 1080 by 2400
            // it would take about 123, so the limit applies and the widths cannot be compared.
            if (fov < 110.0f) {
                EXPECT_NEAR(sideways(fov, c.aspect), sideways(50.0f, wide), 1e-4f);
            }
        }
    }
}

} // namespace
} // namespace hb::test
