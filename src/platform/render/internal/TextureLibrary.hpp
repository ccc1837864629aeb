#pragma once

#include "platform/render/Texture.hpp"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace hb {

// Textures loaded by name from image files of the asset folder, each once. A file that cannot be
// loaded is logged once and reads as no texture. Needs a current GL context.
class TextureLibrary {
public:
    // Null when the name names no loadable image.
    const Texture* find(std::string_view name);

private:
    std::map<std::string, std::unique_ptr<Texture>, std::less<>> loaded_; // null: failed
};

} // namespace hb
