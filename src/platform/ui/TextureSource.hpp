#pragma once

#include "platform/render/Image.hpp"

#include <cstdint>

namespace hb::ui {

// Pixels the UI draws with (a sprite's picture, a font atlas), kept on the CPU; the renderer uploads
// each once, by its id, while it has a GL context.
class TextureSource {
public:
    explicit TextureSource(hb::Image image);

    std::uint64_t id() const { return id_; }
    const hb::Image& image() const { return image_; }
    int width() const { return image_.width(); }
    int height() const { return image_.height(); }

private:
    std::uint64_t id_;
    hb::Image image_;
};

} // namespace hb::ui
