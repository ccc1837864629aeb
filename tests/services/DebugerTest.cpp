/*
 * Checks that a logged line is appended to the collected text behind its own line break, so "a"
 * and then "b" give "\na\nb".
 */
#include "services/Debuger.hpp"

#include "../player/FreshRun.hpp"

#include <gtest/gtest.h>

namespace hb::test {
namespace {

TEST(Debuger, CollectsEveryLineAfterALineBreakWhetherDrawnOrNot) {
    FreshRun run;
    GameObject::create("Log").addComponent<Debuger>();
    Debuger::Log("a");
    Debuger::Log("b");
    EXPECT_EQ(Debuger::collected(), "\na\nb");
}

} // namespace
} // namespace hb::test
