#pragma once

#include <string>
#include <vector>

namespace hb::app {

// The process's exit codes. 0 only when the run did all it was asked.
enum class ExitCode : int {
    Done = 0,
    CannotRunHere = 1,    // no window with OpenGL 3.3 where one is needed, no assets folder
    CommandLine = 2,      // an unknown flag, a bad value, a level or vehicle that does not exist
    ScenarioStep = 3,     // the scenario stopped on a step it could not do
    ScenarioFile = 4,     // the scenario file cannot be read or is not a valid scenario
    LevelCannotStart = 5, // the level's scene or its truck cannot be built
    OutputNotWritten = 6, // the report or the screenshot asked for was not written
};

struct ExitCodeMeaning {
    ExitCode code;
    std::string meaning;
};
// Every code with its meaning, for --help.
const std::vector<ExitCodeMeaning>& exitCodeMeanings();

} // namespace hb::app
