#pragma once

#include "platform/audio/AudioClip.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/core/AssetRef.hpp"
#include "platform/core/Behaviour.hpp"

#include <string>
#include <vector>

namespace hb {

// The truck's engine and gearbox sounds: a looping engine note whose pitch follows the revs the
// drivetrain hands over each frame, a gear-change clip, and a crash clip on hard impacts.
class TruckSound : public Behaviour {
    HB_BEHAVIOUR(TruckSound, Behaviour)

public:
    static constexpr const char* garageScene = "Menu";

    HB_FIELD(AssetRef<AudioClip>, engineSound,
             {"sounds/truck_engine.wav"}); // loaded into engineClip when it wakes
    HB_FIELD(AssetRef<AudioClip>, gearSound, {"sounds/truck_gear.wav"});
    HB_FIELD(AssetRef<AudioClip>, crashSound, {"sounds/truck_crash.wav"});
    AudioClip engineClip;
    AudioClip gearClip;
    AudioClip crashClip;
    HB_FIELD(float, minPitch, 0.6f, Range{0, 4}); // at revs 0
    HB_FIELD(float, maxPitch, 1.8f, Range{0, 4}); // at revs 1
    HB_FIELD(float, crashMinImpactSpeed, 6.0f, Range{0, 100},
             Unit{"m/s"}); // the relative speed of a hit that sounds the crash

    // The engine revs, 0..1, handed over by the drivetrain every frame.
    void setRevs(float revs) { revs_ = revs; }
    // Plays the gear-change clip from its start.
    void ChangeGear();
    // The engine note's source, whose volume the gearbox dips while shifting.
    AudioSource& engineSource() { return *engine_; }
    // Disables / re-enables every audio source on the truck, so none of them sounds.
    void muteSounds();
    void unMuteSounds();
    // A hit with this much relative speed plays the crash clip.
    void impact(float relativeSpeed);

    void awake() override;
    void start() override;
    void update() override;
    void onCollisionEnter(const Collision& collision) override;

private:
    void setSourcesEnabled(bool enabled);

    Handle<AudioSource> engine_;
    Handle<AudioSource> gear_;
    float revs_ = 0.0f;
    std::vector<AudioSource*> sources_; // filled and used within one call; kept so that it allocates once
};

} // namespace hb
