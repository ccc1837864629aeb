#include "platform/store/PreferenceJson.hpp"

#include "platform/store/PreferenceStore.hpp"

#include <gtest/gtest.h>

namespace hb {
namespace {

TEST(PreferenceJson, ValuesKeepTheirJsonKind) {
    auto store = PreferenceStore::openInMemory();
    store->setInt("money", 50000);
    store->setInt("negative", -3);
    store->setFloat("whole float", 3.f);
    store->setFloat("last_pos_x", 0.1f);
    store->setString("SceneName", "Mountains,\"Desert\"");

    // Whole floats keep their point so that they read back as floats; 0.1f shows as 0.1.
    EXPECT_EQ(preferencesToJson(*store).dump(),
              R"({"SceneName":"Mountains,\"Desert\"","last_pos_x":0.1,"money":50000,"negative":-3,)"
              R"("whole float":3.0})");
}

TEST(PreferenceJson, EmptyStoreIsAnEmptyObject) {
    EXPECT_EQ(preferencesToJson(*PreferenceStore::openInMemory()).dump(), "{}");
}

} // namespace
} // namespace hb
