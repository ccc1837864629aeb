// A scenario file (--script).
#include "FuzzSupport.hpp"
#include "app/Scenario.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    (void)hb::app::Scenario::parse(hb::fuzz::textOf(data, size), "fuzz", error);
    // A refused script is no failure: only a crash or a sanitizer report is.
    return 0;
}
