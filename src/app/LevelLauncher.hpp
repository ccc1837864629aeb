#pragma once

#include "app/CommandLine.hpp"

#include <string>

namespace hb::app {

// Starts what the command line asks for, as the menu's buttons would: a catalogue level as its
// mission tile does, free roam as the garage's start button does, or a test drive. Without any of
// them, the menu. Returns the scene to load, or "" (error logged) when there is nothing to play.
std::string prepareLaunch(const Options& options);

} // namespace hb::app
