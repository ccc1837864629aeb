/*
 * Turns the arguments into options and exits with 2 if they don't parse, 0 after the help or
 * version text, and otherwise with the game's own result.
 */
#include "app/CommandLine.hpp"
#include "app/Game.hpp"

#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    std::vector<std::string> arguments(argv + 1, argv + argc);
    hb::app::ParseResult parsed = hb::app::parseCommandLine(arguments);
    // Tested first, so an error wins over a help request.
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "haulbound: %s\n(see haulbound --help)\n", parsed.error.c_str());
        return 2;
    }
    if (parsed.options.help) {
        std::fputs(hb::app::usageText().c_str(), stdout);
        return 0;
    }
    if (parsed.options.version) {
        std::printf("haulbound %s\n", hb::app::versionText());
        return 0;
    }
    return hb::app::runGame(parsed.options);
}
