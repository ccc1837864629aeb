#pragma once

namespace hb {

// What a sound is, for the player's volume of it.
enum class SoundGroup { Effects, Music };

// The player's volumes, 0 (silent) to 1 (as mixed), applied at once to every voice, playing or not: a
// voice sounds at its own volume × the master volume × its group's volume. Class-level, as the
// player has one pair of ears; they stay as set when an audio device closes and another opens.
class SoundVolumes {
public:
    static float master();
    static float of(SoundGroup group);
    // Values outside 0..1 are clamped.
    static void setMaster(float volume);
    static void set(SoundGroup group, float volume);
    // Master × the group's volume: what the group's voices are scaled by.
    static float gain(SoundGroup group);
};

} // namespace hb
