#pragma once

#include "platform/audio/AudioClip.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/core/AssetRef.hpp"
#include "platform/core/Behaviour.hpp"

namespace hb {

// The truck's horn and air-brake hiss on one audio source of its object. The air brake is never
// cut off by the horn; the horn is cut off by the air brake. Either sound asked for again while it
// is sounding plays on rather than restarting, since the driving code asks every frame.
class Horn : public Behaviour {
    HB_BEHAVIOUR(Horn, Behaviour)

public:
    HB_FIELD(AssetRef<AudioClip>, hornSound, {});     // loaded into hornClip when it wakes
    HB_FIELD(AssetRef<AudioClip>, airBrakeSound, {}); // loaded into airBrakeClip
    AudioClip hornClip;
    AudioClip airBrakeClip;

    // Sounds the horn (looping while held) unless the air brake is sounding.
    void HornOn();
    // Stops the horn; leaves the air brake alone.
    void HornOff();
    // The air-brake hiss from its start, cutting off the horn.
    void AirHorn();

    bool hornSounding() const;
    bool airBrakeSounding() const;

    void awake() override;

private:
    enum class Sound { None, Horn, AirBrake };

    bool sounding(Sound sound) const;

    Handle<AudioSource> source_;
    Sound current_ = Sound::None;
};

} // namespace hb
