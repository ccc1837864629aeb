#pragma once

#include "app/CommandLine.hpp"

namespace hb::app {

const char* versionText();
// Runs the game as the options ask; returns the process exit code.
int runGame(const Options& options);

} // namespace hb::app
