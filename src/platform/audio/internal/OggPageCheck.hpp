#pragma once

#include <cstddef>
#include <span>

namespace hb {

// Checks the Ogg container before any decoding: every page whole, with a matching checksum, and
// the stream closed by an end-of-stream page. The Vorbis decoder trusts its input and can crash
// on a damaged setup header; a damaged or cut-off file fails here instead.
// Throws std::runtime_error naming the first bad page.
void checkOggPages(std::span<const std::byte> file);

} // namespace hb
