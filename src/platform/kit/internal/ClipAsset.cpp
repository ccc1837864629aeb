/*
 * Finds a named sound in the asset folder and loads it; a name that does not resolve leaves the
 * clip unchanged.
 */
#include "platform/kit/internal/ClipAsset.hpp"

#include "platform/render/AssetFolder.hpp"
#include "platform/render/AssetPath.hpp"

namespace hb {

void loadClip(const AssetRef<AudioClip>& sound, AudioClip& clip) {
    if (sound.empty()) {
        return;
    }
    if (const auto path = resolveAssetPath(AssetFolder::path(), sound.path)) {
        clip = AudioClip::load(*path);
    }
}

} // namespace hb
