/*
 * Packs pictures into shared pages, row by row in shelves, and remembers by source id where each
 * one landed. place answers from that map or calls put, which finds room, writes the framed
 * picture and returns the offset and scale for its texture coordinates. Pages and single textures
 * are held by pointer, so a Place keeps a valid texture while the vectors grow.
 */
#include "platform/ui/UiAtlas.hpp"

#include "platform/ui/TextureSource.hpp"

#include <algorithm>
#include <cstring>

namespace hb::ui {
namespace {

constexpr int kRim = 2; // pixels of repeated edge around each picture

const Texture::Settings kUiTexture{Texture::Wrap::Clamp, false, 1};

// The picture with its edge pixels repeated `kRim` times around it, a row at a time.
hb::Image withRim(const hb::Image& image) {
    constexpr std::size_t kPixel = 4; // bytes
    constexpr auto rim = static_cast<std::size_t>(kRim);
    const auto width = static_cast<std::size_t>(image.width());
    hb::Image framed(image.width() + 2 * kRim, image.height() + 2 * kRim);
    const std::size_t framedRow = (width + 2 * rim) * kPixel;
    for (int y = 0; y < framed.height(); ++y) {
        // Rows outside the picture repeat the nearest one: a picture 4 rows high gives source rows
        // 0, 0, 0, 1, 2, 3, 3, 3. This needs at least one row, which put ensures by turning empty
        // images away first.
        const auto row = static_cast<std::size_t>(std::clamp(y - kRim, 0, image.height() - 1));
        const std::uint8_t* source = image.data() + row * width * kPixel;
        std::uint8_t* target = framed.data() + static_cast<std::size_t>(y) * framedRow;
        for (std::size_t r = 0; r < rim; ++r) {
            std::memcpy(target + r * kPixel, source, kPixel);
            std::memcpy(target + (rim + width + r) * kPixel, source + (width - 1) * kPixel, kPixel);
        }
        std::memcpy(target + rim * kPixel, source, width * kPixel);
    }
    return framed;
}

} // namespace

UiAtlas::UiAtlas() {
    // A white patch in the first page, sampled at its middle whatever the coordinates.
    const Place patch = put(hb::Image(4, 4, {255, 255, 255, 255}));
    // The scale of 0 sends any coordinate to the one point in the offset.
    white_ = {patch.texture, patch.offset + 0.5f * patch.scale, Vec2(0.0f)};
}

UiAtlas::~UiAtlas() = default;

const UiAtlas::Place& UiAtlas::place(const TextureSource* source) {
    if (source == nullptr) {
        return white_;
    }
    const auto found = places_.find(source->id());
    if (found != places_.end()) {
        return found->second;
    }
    // References into an unordered_map survive later insertions, so the returned Place stays valid
    // as more pictures arrive.
    return places_.emplace(source->id(), put(source->image())).first->second;
}

UiAtlas::Place UiAtlas::put(const hb::Image& image) {
    const int width = image.width() + 2 * kRim;
    const int height = image.height() + 2 * kRim;
    // The rim counts towards the limit: a side of 2044 fills a page exactly, while 2045 gets its
    // own texture, without a rim.
    if (image.empty() || width > kPageSize || height > kPageSize) {
        own_.push_back(std::make_unique<Texture>(image, kUiTexture));
        return {own_.back().get(), Vec2(0.0f), Vec2(1.0f)};
    }
    Page* page = nullptr;
    for (Page& candidate : pages_) {
        // With shelfX at 2000, a picture 100 wide needs 104 columns and would end at 2104, past
        // 2048. The shelf is closed and the next begins at column 0, above its tallest picture.
        if (candidate.shelfX + width > kPageSize) {
            // The next shelf up.
            candidate.shelfY += candidate.shelfHeight;
            candidate.shelfX = 0;
            candidate.shelfHeight = 0;
        }
        if (candidate.shelfY + height <= kPageSize) {
            page = &candidate;
            break;
        }
    }
    if (page == nullptr) {
        Page fresh;
        fresh.texture = std::make_unique<Texture>(glm::ivec2(kPageSize), kUiTexture);
        pages_.push_back(std::move(fresh));
        page = &pages_.back();
    }
    const glm::ivec2 at(page->shelfX, page->shelfY);
    page->texture->write(at, withRim(image));
    page->shelfX += width;
    page->shelfHeight = std::max(page->shelfHeight, height);
    const float size = static_cast<float>(kPageSize);
    // Offset and scale leave the rim out, so 0..1 covers just the picture: one 60 wide at column 0
    // gets offset 2/2048 and scale 60/2048.
    return {page->texture.get(),
            Vec2(static_cast<float>(at.x + kRim), static_cast<float>(at.y + kRim)) / size,
            Vec2(static_cast<float>(image.width()), static_cast<float>(image.height())) / size};
}

} // namespace hb::ui
