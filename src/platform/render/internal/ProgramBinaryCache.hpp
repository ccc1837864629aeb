#pragma once

#include <cstdint>
#include <string_view>

namespace hb::programBinaryCache {

// Linked shader programs kept in the cache folder (ImageCache::folder()) as the driver's own binaries,
// where the driver offers them, so that later starts skip compiling and linking. A kept binary is
// checked before the driver sees it (a damaged file never reaches it), and one the driver rejects (a
// new driver, another GPU) is only a slower start: the program is compiled again and the file replaced.
// Needs a current GL context.

// What a program is made from: its sources and the driver that would compile them.
std::uint64_t keyOf(std::string_view vertexSource, std::string_view fragmentSource);

// A program linked from its kept binary; 0 when none is kept or it does not link.
unsigned int load(std::string_view name, std::uint64_t key);

// Asks the driver to keep the program's binary; call before linking.
void prepare(unsigned int program);

// Keeps a linked program's binary for later starts.
void keep(unsigned int program, std::string_view name, std::uint64_t key);

} // namespace hb::programBinaryCache
