// The store opened from a file of any bytes, then read whole and dumped as --prefs-dump does.
#include "FuzzSupport.hpp"
#include "platform/store/PreferenceJson.hpp"
#include "platform/store/PreferenceStore.hpp"

#include <filesystem>
#include <fstream>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("hb_fuzz_store_" + std::to_string(getpid()));
    const std::string bytes = hb::fuzz::textOf(data, size);
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    std::ofstream(folder / hb::PreferenceStore::fileName, std::ios::binary) << bytes;
    if (std::unique_ptr<hb::PreferenceStore> store = hb::PreferenceStore::open(folder)) {
        (void)hb::preferencesToJson(*store).dump(2); // throws on text that is not UTF-8
    }
    return 0;
}
