/*
 * Checks the one-line key legend, where no-break spaces hold each action to its keys so that a
 * line can only wrap between entries.
 */
#include "ui/KeyLegend.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace hb::test {
namespace {

TEST(KeyLegend, ListsTheKeysInUseAndLeavesOutActionsWithoutOne) {
    InputBindings bindings;
    bindings.loadDefaults(nlohmann::json{{"gas", "K"}, {"brake", "Space"}, {"pause", "P"}}, "test bindings");
    const std::string legend = KeyLegend::describe(bindings);
    EXPECT_EQ(legend, "gas\u00a0K  \u2022  brake\u00a0Space  \u2022  pause\u00a0P\u00a0/\u00a0Esc");

    // Loading again replaces the earlier bindings: brake disappears.
    bindings.loadDefaults(nlohmann::json{{"gas", "W"}}, "test bindings");
    EXPECT_EQ(KeyLegend::describe(bindings), "gas\u00a0W  \u2022  pause\u00a0Esc") << "Escape always pauses";
}

} // namespace
} // namespace hb::test
