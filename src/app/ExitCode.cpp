/*
 * Holds the one table of exit codes and their texts, which the help output prints in the order of
 * its rows.
 */
#include "app/ExitCode.hpp"

namespace hb::app {

const std::vector<ExitCodeMeaning>& exitCodeMeanings() {
    // Built at the first call and kept until the process ends, so the returned reference stays
    // valid. A code added to the enum needs its row added here by hand.
    static const std::vector<ExitCodeMeaning> all = {
        {ExitCode::Done, "the run did all it was asked"},
        {ExitCode::CannotRunHere,
         "no window with OpenGL 3.3 (or ES 3.0 with --gles) where one is needed, or no assets folder"},
        {ExitCode::CommandLine, "a wrong flag or value, or a level or vehicle that does not exist"},
        {ExitCode::ScenarioStep, "the scenario stopped on a step it could not do"},
        {ExitCode::ScenarioFile, "the scenario file cannot be read or is not a valid scenario"},
        {ExitCode::LevelCannotStart, "the level cannot start: its scene or its truck cannot be built"},
        {ExitCode::OutputNotWritten, "the report or the screenshot asked for was not written"},
    };
    return all;
}

} // namespace hb::app
