/*
 * Builds a frustum from a camera's projection times view and checks which spheres it keeps. A
 * sphere counts as visible as soon as part of it reaches in, so the cases lie just inside and just
 * outside the planes.
 */
#include "platform/render/internal/Frustum.hpp"

#include "platform/render/CameraView.hpp"

#include <gtest/gtest.h>

namespace hb {
namespace {

struct SphereCase {
    const char* name;
    glm::vec3 centre;
    float radius;
    bool visible;
};

void PrintTo(const SphereCase& sphere, std::ostream* out) {
    *out << sphere.name;
}

class FrustumCulling : public testing::TestWithParam<SphereCase> {};

TEST_P(FrustumCulling, KeepsSpheresThatReachIntoTheView) {
    CameraView camera;
    camera.fieldOfView = 90.0f;
    camera.nearClip = 1.0f;
    camera.farClip = 100.0f;
    const Frustum frustum(camera.projection(1.0f) * camera.view());
    EXPECT_EQ(frustum.intersectsSphere(GetParam().centre, GetParam().radius), GetParam().visible);
}

INSTANTIATE_TEST_SUITE_P(
    Spheres, FrustumCulling,
    testing::Values(SphereCase{"ahead", {0, 0, 20}, 1, true}, SphereCase{"behind", {0, 0, -5}, 1, false},
                    SphereCase{"behind but reaching past the near plane", {0, 0, -1}, 2.5f, true},
                    SphereCase{"beyond far", {0, 0, 110}, 5, false},
                    SphereCase{"straddling far", {0, 0, 103}, 5, true},
                    SphereCase{"left of the view", {-30, 0, 20}, 5, false},
                    SphereCase{"touching the left edge", {-24, 0, 20}, 5, true},
                    SphereCase{"above the view", {0, 40, 20}, 5, false}));

} // namespace
} // namespace hb
