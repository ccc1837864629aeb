#pragma once

#include "platform/render/Image.hpp"

namespace hb {

// The next smaller level of a texture's mipmap chain: each side halved (rounded down, at least 1),
// each texel the linear filter of the larger level at its centre, as a GPU's own mipmap blit makes it.
// Made on the CPU because a software rasteriser compiles a shader for each new texture shape it
// makes mipmaps of, which costs more at start-up than the filtering itself.
Image nextMipLevel(const Image& level);

} // namespace hb
