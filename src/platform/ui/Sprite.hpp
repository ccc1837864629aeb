#pragma once

#include "platform/core/AssetRef.hpp"
#include "platform/core/FieldInfo.hpp"
#include "platform/core/Math.hpp"

namespace hb::ui {

class SpriteTexture;

// A picture for an image: an image file under assets/ (PNG or JPEG) and, for sliced drawing, the
// widths in pixels of its border that keep their size (left, bottom, right, top) while the middle
// stretches. An empty path draws a plain white rectangle (tinted by the image's colour).
//   ui::Sprite panel{{"ui/panel.png"}, {12, 12, 12, 12}};
struct Sprite {
    AssetRef<SpriteTexture> texture;
    Vec4 border{0.0f};

    bool empty() const { return texture.empty(); }
    friend bool operator==(const Sprite&, const Sprite&) = default;

    static void describe(RecordBuilder<Sprite>& record);
};

} // namespace hb::ui
