#pragma once

#include <string>

namespace hb {

// A field that names an asset file (a sound, a texture...) by its path under assets/, e.g.
// AssetRef<AudioClip>{"sounds/horn.ogg"}. The subsystem that owns the kind loads it; the data loader
// only checks that the path is safe and names a file.
template <class Kind>
struct AssetRef {
    std::string path;

    bool empty() const { return path.empty(); }
    friend bool operator==(const AssetRef&, const AssetRef&) = default;
};

} // namespace hb
