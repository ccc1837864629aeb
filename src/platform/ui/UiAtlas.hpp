#pragma once

#include "platform/core/Math.hpp"
#include "platform/render/Texture.hpp"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace hb::ui {

class TextureSource;

// The UI's pictures (sprites, font atlases, plain white) packed into a few large textures, so that
// graphics of different pictures draw in one batch. Each picture goes in once, when first drawn, with
// a rim of its own edge pixels so that filtering never reaches a neighbour. A picture larger than a page
// gets a texture of its own. Needs a current GL context.
class UiAtlas {
public:
    static constexpr int kPageSize = 2048;

    // Where a picture's texture coordinates land: uv' = offset + uv * scale on `texture`.
    struct Place {
        const Texture* texture;
        Vec2 offset;
        Vec2 scale;
    };

    UiAtlas();
    ~UiAtlas();
    UiAtlas(const UiAtlas&) = delete;
    UiAtlas& operator=(const UiAtlas&) = delete;

    // Null: plain white.
    const Place& place(const TextureSource* source);
    std::size_t pageCount() const { return pages_.size(); }

private:
    struct Page {
        std::unique_ptr<Texture> texture;
        int shelfY = 0;      // bottom of the shelf being filled
        int shelfHeight = 0; // tallest picture on it
        int shelfX = 0;      // first free column on it
    };
    Place put(const hb::Image& image);

    std::vector<Page> pages_;
    std::vector<std::unique_ptr<Texture>> own_; // pictures too large for a page
    std::unordered_map<std::uint64_t, Place> places_;
    Place white_{};
};

} // namespace hb::ui
