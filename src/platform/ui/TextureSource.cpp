/*
 * Gives each source built from an image the next id of an atomic counter.
 */
#include "platform/ui/TextureSource.hpp"

#include <atomic>

namespace hb::ui {
namespace {
std::atomic<std::uint64_t> nextId{1};
} // namespace

TextureSource::TextureSource(hb::Image image)
    : id_(nextId++)
    , image_(std::move(image)) {}

} // namespace hb::ui
