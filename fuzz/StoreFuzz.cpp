// The store opened from a file of any bytes, then read whole and dumped as --prefs-dump does.
#include "FuzzSupport.hpp"
#include "platform/store/PreferenceJson.hpp"
#include "platform/store/PreferenceStore.hpp"

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {
// Where each input becomes a store file; gone again when the run ends.
struct Folder {
    std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("hb_fuzz_store_" + std::to_string(getpid()));
    ~Folder() { std::filesystem::remove_all(path); }
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const Folder scratch;
    const std::filesystem::path& folder = scratch.path;
    const std::string bytes = hb::fuzz::textOf(data, size);
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    std::ofstream(folder / hb::PreferenceStore::fileName, std::ios::binary) << bytes;
    if (std::unique_ptr<hb::PreferenceStore> store = hb::PreferenceStore::open(folder)) {
        (void)hb::preferencesToJson(*store).dump(2); // throws on text that is not UTF-8
    }
    return 0;
}
