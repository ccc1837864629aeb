#pragma once

#include "platform/render/Image.hpp"

#include <cstdint>

namespace hb {

// Images made in code, for surfaces without an authored texture. All of them tile seamlessly.
class TextureGenerator {
public:
    // size x size pixels, cells x cells squares, `first` in the top-left corner.
    static Image checker(int size, int cells, glm::u8vec4 first, glm::u8vec4 second);
    // Fractal noise blending from `low` to `high`; `frequency` is the number of base waves across the image.
    static Image noise(int size, int frequency, int octaves, std::uint8_t seed, glm::u8vec4 low,
                       glm::u8vec4 high);
    // White disc whose alpha falls smoothly from the centre to the edge: the default particle sprite.
    static Image softDisc(int size);
    // Cloud cover: red the large shapes, green the fine detail (0 clear .. 255 thick).
    static Image clouds(int size);
    // Ripples of water: red and green the slope along x and z (128 flat), blue a foam pattern.
    static Image ripples(int size);
    // Brightness patterns of ground seen from above, each about 128 on average: red grass, green dirt
    // and gravel, blue rock.
    static Image groundDetail(int size);
};

} // namespace hb
