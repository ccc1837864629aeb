#include "platform/core/Log.hpp"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    // Tests read the log through its history; echoing every line would bury gtest's output.
    hb::Log::setEcho(false);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
