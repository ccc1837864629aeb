#pragma once

#include "platform/audio/AudioClip.hpp"
#include "platform/core/AssetRef.hpp"

namespace hb {

// Loads the sound a kit component names into its clip; an empty name leaves the clip as it is, a bad
// or missing file is logged and gives an invalid clip.
void loadClip(const AssetRef<AudioClip>& sound, AudioClip& clip);

} // namespace hb
