/*
 * Runs Texture::anisotropyFor over a table of settings, requests and GPU limits, and compares the
 * results exactly, since the expected whole numbers have exact float values.
 */
#include "platform/render/Texture.hpp"

#include <gtest/gtest.h>

namespace hb {
namespace {

using Filtering = RenderQuality::AnisotropicFiltering;

struct AnisotropyCase {
    Filtering filtering;
    int requested;
    float maxSupported;
    float expected;
};

class TextureAnisotropy : public testing::TestWithParam<AnisotropyCase> {};

TEST_P(TextureAnisotropy, FollowsTheQualitySettingWithinWhatTheGpuHas) {
    const AnisotropyCase& c = GetParam();
    EXPECT_EQ(Texture::anisotropyFor(c.filtering, c.requested, c.maxSupported), c.expected);
}

// Off gives 1 whatever is requested. Forced raises a request to at least 8 before the GPU limit
// cuts it, so 1 becomes 8 but only 4 on a GPU that has 4. The result stays at 1 or more even when
// the limit is 0.
INSTANTIATE_TEST_SUITE_P(
    Settings, TextureAnisotropy,
    testing::Values(AnisotropyCase{Filtering::Off, 8, 16.0f, 1.0f},
                    AnisotropyCase{Filtering::PerTexture, 1, 16.0f, 1.0f},
                    AnisotropyCase{Filtering::PerTexture, 4, 16.0f, 4.0f},
                    AnisotropyCase{Filtering::PerTexture, 32, 16.0f, 16.0f},
                    AnisotropyCase{Filtering::Forced, 1, 16.0f, 8.0f},
                    AnisotropyCase{Filtering::Forced, 12, 16.0f, 12.0f},
                    AnisotropyCase{Filtering::Forced, 1, 4.0f, 4.0f},
                    AnisotropyCase{Filtering::Forced, 8, 1.0f, 1.0f},  // no extension
                    AnisotropyCase{Filtering::Forced, 0, 0.0f, 1.0f})); // nothing reported

} // namespace
} // namespace hb
