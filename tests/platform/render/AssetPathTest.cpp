/*
 * Runs a table of asset names through resolveAssetPath and expects either the path inside the
 * folder or a refusal. A refusal has two parts, an empty result and an error as the newest log
 * entry, so the shared log history is cleared first.
 */
#include "platform/render/AssetPath.hpp"

#include "platform/core/Log.hpp"

#include <gtest/gtest.h>

namespace hb {
namespace {

struct NameCase {
    const char* name;
    const char* resolved; // null: refused
};

class AssetNames : public testing::TestWithParam<NameCase> {};

TEST_P(AssetNames, StayInsideTheAssetFolder) {
    Log::clearHistory();
    const auto resolved = resolveAssetPath("assets", GetParam().name);
    if (GetParam().resolved == nullptr) {
        EXPECT_FALSE(resolved);
        ASSERT_FALSE(Log::history().empty());
        EXPECT_EQ(Log::history().back().level, LogLevel::Error);
    } else {
        ASSERT_TRUE(resolved);
        EXPECT_EQ(resolved->generic_string(), GetParam().resolved);
    }
}

// Going up is allowed while the result stays inside: "textures/../road.png" does, "a/../../b" ends
// one level above. The folder itself, ".", is refused too.
INSTANTIATE_TEST_SUITE_P(Names, AssetNames,
                         testing::Values(NameCase{"textures/road.png", "assets/textures/road.png"},
                                         NameCase{"textures/../road.png", "assets/road.png"},
                                         NameCase{"../secret.txt", nullptr}, NameCase{"a/../../b", nullptr},
                                         NameCase{"/etc/passwd", nullptr}, NameCase{"", nullptr},
                                         NameCase{".", nullptr}));

} // namespace
} // namespace hb
