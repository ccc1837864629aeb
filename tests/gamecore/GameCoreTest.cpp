/*
 * Checks that a GameCore makes its run-long objects on first request, hands back the same one
 * afterwards and destroys them in reverse order of making. Cores nest: the newest is the current
 * one, and the outer one returns with its state intact.
 */
#include "gamecore/GameCore.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace hb::test {
namespace {

std::vector<std::string> ended;

struct Catalogue {
    ~Catalogue() { ended.push_back("catalogue"); }
    int loads = 0;
};

// Made after the catalogue, which it uses while it is made.
struct Model {
    // Asking for the catalogue from inside this constructor means it is finished before the model
    // is, even though the model was requested first. That is why the model must end first.
    Model() { ++GameCore::current().get<Catalogue>().loads; }
    ~Model() { ended.push_back("model"); }
};

TEST(GameCore, ARunLongObjectIsMadeOnceAndEndsWithItsCoreTheLastMadeFirst) {
    ended.clear();
    {
        GameCore core;
        EXPECT_EQ(core.find<Model>(), nullptr);
        Model& model = core.get<Model>();
        EXPECT_EQ(&core.get<Model>(), &model);
        EXPECT_EQ(core.get<Catalogue>().loads, 1);
    }
    EXPECT_EQ(ended, (std::vector<std::string>{"model", "catalogue"}));
}

TEST(GameCore, EachCoreStartsFromNothingAndTheOuterOneComesBack) {
    GameCore outer;
    outer.level.timerTime = 12;
    outer.get<Catalogue>().loads = 5;
    {
        GameCore inner;
        EXPECT_EQ(&GameCore::current(), &inner);
        EXPECT_EQ(inner.level.timerTime, 0.0f);
        EXPECT_EQ(inner.get<Catalogue>().loads, 0);
    }
    EXPECT_EQ(&GameCore::current(), &outer);
    EXPECT_EQ(outer.get<Catalogue>().loads, 5);
}

} // namespace
} // namespace hb::test
