// The command line: the input's NUL-separated parts are the arguments.
#include "FuzzSupport.hpp"
#include "app/CommandLine.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text = hb::fuzz::textOf(data, size);
    std::vector<std::string> arguments;
    // The end is clamped to the text's size, and "<=" lets a last empty part through: "a" followed
    // by NUL gives "a" and "", an empty input one empty argument.
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find('\0', start), text.size());
        arguments.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    (void)hb::app::parseCommandLine(arguments);
    return 0;
}
