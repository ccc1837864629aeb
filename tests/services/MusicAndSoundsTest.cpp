/*
 * Plays music and sound effects through a silent audio device and checks what is heard, what is
 * logged and which instance stays in charge. Objects are mostly built unattached, given their
 * clips, and then attached to the active scene, which is when their components start work. Music
 * is followed through its source's state and position, and layered effects through the number of
 * device sources in use. The log history is shared between tests, so the fixture clears it before
 * each one.
 */
#include "platform/audio/AudioDevice.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/World.hpp"
#include "services/MusicScript.hpp"
#include "services/SoundEffects.hpp"

#include <chrono>
#include <gtest/gtest.h>
#include <thread>

namespace hb::test {
namespace {

using namespace std::chrono_literals;

// Polls until the condition holds or the time runs out; answers whether it held.
template <class Condition>
bool waitUntil(Condition condition, std::chrono::milliseconds limit) {
    // The condition is tested before the clock, so one that already holds succeeds even with a
    // limit of zero. A steady clock keeps changes to the system time from moving the deadline.
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= deadline) {
            return false;
        }
        std::this_thread::sleep_for(5ms);
    }
    return true;
}

class MusicAndSounds : public testing::Test {
protected:
    void SetUp() override { Log::clearHistory(); }

    // The clip and playOnAwake are set while the object is still unattached, because attaching it
    // is what starts playback. Adding the source to an attached object would start it without a
    // clip.
    GameObject& musicObject(const AudioClip& clip) {
        GameObject& object = GameObject::createUnattached("Music");
        AudioSource& source = object.addComponent<AudioSource>();
        source.setClip(clip);
        source.playOnAwake = true;
        object.addComponent<MusicScript>();
        world.attach(object, *world.activeScene());
        return object;
    }

    // The device is declared before the world, so it is built first and destroyed last, after the
    // world and the sources in it.
    AudioDevice device{AudioOutput::Silent};
    World world;
    AudioClip music = AudioClip::load("assets/sounds/button_click.wav");
};

// Both calls are static and must cope with there being no instance, without logging an error.
TEST_F(MusicAndSounds, PauseAndResumeBeforeAnyMusicDoNothing) {
    MusicScript::pause();
    MusicScript::resume();
    EXPECT_EQ(MusicScript::instance(), nullptr);
    EXPECT_TRUE(Log::history().empty());
}

TEST_F(MusicAndSounds, TheMusicPlaysUntilItsEndThroughTheSilentDevice) {
    ASSERT_TRUE(music.isValid());
    GameObject& object = musicObject(music);
    AudioSource& source = *object.getComponent<AudioSource>();
    EXPECT_TRUE(source.isPlaying());
    // The clip's length in seconds becomes whole milliseconds, and two more seconds allow for a
    // slow machine. No world frame runs during the wait, so the end of playback must show without
    // one.
    const auto length = std::chrono::milliseconds(static_cast<int>(music.length() * 1000));
    EXPECT_TRUE(waitUntil([&] { return !source.isPlaying(); }, length + 2000ms));
}

TEST_F(MusicAndSounds, PauseKeepsThePlaceAndResumeGoesOn) {
    const AudioClip longTrack = AudioClip::load("assets/sounds/music.wav");
    AudioSource& source = *musicObject(longTrack).getComponent<AudioSource>();
    // The static call reaches the source through the instance that musicObject() has just created.
    MusicScript::pause();
    EXPECT_TRUE(source.isPaused());
    EXPECT_FALSE(source.isPlaying());
    MusicScript::resume();
    EXPECT_TRUE(source.isPlaying());
}

TEST_F(MusicAndSounds, ASecondMusicObjectGoesAndTheFirstPlaysOnAcrossScenes) {
    const AudioClip longTrack = AudioClip::load("assets/sounds/music.wav");
    Scene& menu = world.createScene("Menu");
    world.setActiveScene(menu);
    GameObject& first = musicObject(longTrack);
    AudioSource& source = *first.getComponent<AudioSource>();
    // This local hides the fixture's clip of the same name for the rest of the test.
    MusicScript* music = MusicScript::instance();
    ASSERT_NE(music, nullptr);
    world.frame(0.1f);
    // The position is noted before the scene change, so a restart from the beginning could show as
    // a smaller time.
    const float position = source.time();

    Scene& level = world.createScene("Level");
    world.setActiveScene(level);
    // The first music object was made in this scene and survives its destruction only because it
    // has moved to the persistent scene.
    world.destroyScene(menu);
    GameObject& copy = musicObject(longTrack);
    // This is checked before the next frame runs, so the copy must be silent as soon as it is
    // attached, not just once it has been removed.
    EXPECT_FALSE(copy.getComponent<AudioSource>()->isPlaying()) << "the copy is never heard";
    world.frame(0.1f);

    EXPECT_EQ(MusicScript::instance(), music);
    EXPECT_EQ(world.findObjectsOfType<MusicScript>().size(), 1u);
    EXPECT_EQ(first.scene(), &world.persistentScene());
    EXPECT_TRUE(source.isPlaying());
    EXPECT_GE(source.time(), position) << "not restarted";
}

// Unlike the music, where the first object wins, a second SoundEffects logs an error and still
// takes over as the instance.
TEST_F(MusicAndSounds, TwoSoundEffectsLogOnceAndTheLastOneIsTheInstance) {
    GameObject& a = GameObject::create("Sounds A");
    a.addComponent<AudioSource>();
    a.addComponent<SoundEffects>();
    EXPECT_TRUE(Log::history().empty());
    GameObject& b = GameObject::create("Sounds B");
    b.addComponent<AudioSource>();
    SoundEffects& second = b.addComponent<SoundEffects>();
    ASSERT_EQ(Log::history().size(), 1u);
    EXPECT_EQ(Log::history()[0].level, LogLevel::Error);
    EXPECT_EQ(Log::history()[0].text, "Multiple instances of SoundEffects!");
    EXPECT_EQ(SoundEffects::instance(), &second);
}

TEST_F(MusicAndSounds, SoundsPlayOnceLayeredOverEachOther) {
    GameObject& object = GameObject::createUnattached("Sounds");
    object.addComponent<AudioSource>();
    SoundEffects& effects = object.addComponent<SoundEffects>();
    effects.winSound = {"sounds/win.wav"};
    effects.buttonClick = {"sounds/button_click.wav"};
    world.attach(object, *world.activeScene());
    // Counting from here leaves out sources that were in use before the sounds. The two set clips
    // add one each, and the unset deathSound adds none and logs nothing.
    const std::size_t before = device.sourcesInUse();
    effects.playSound(effects.winSound);
    effects.playSound(effects.buttonClick);
    effects.playSound(effects.deathSound);
    EXPECT_EQ(device.sourcesInUse(), before + 2) << "two sounds loaded, the third not set";
    EXPECT_TRUE(Log::history().empty());
}

TEST_F(MusicAndSounds, AMissingSoundFileIsReportedAndPlaysNothing) {
    GameObject& object = GameObject::createUnattached("Sounds");
    object.addComponent<AudioSource>();
    SoundEffects& effects = object.addComponent<SoundEffects>();
    effects.winSound = {"sounds/no_such_sound.wav"};
    world.attach(object, *world.activeScene());
    // The error is already there before playSound() is called, so the file is looked for when the
    // object is attached. Playing the clip afterwards must take no source.
    ASSERT_EQ(Log::history().size(), 1u);
    EXPECT_EQ(Log::history()[0].level, LogLevel::Error);
    EXPECT_NE(Log::history()[0].text.find("no_such_sound.wav"), std::string::npos);
    const std::size_t before = device.sourcesInUse();
    effects.playSound(effects.winSound);
    EXPECT_EQ(device.sourcesInUse(), before);
}

TEST_F(MusicAndSounds, SoundEffectsWithoutASourceSayWhichObject) {
    // The clip itself is loaded here, so the one logged line is about the absent source and names
    // the object "Bare". Paths given to AudioClip::load start with assets/, unlike those set on a
    // SoundEffects.
    GameObject::create("Bare").addComponent<SoundEffects>().playSound(
        AudioClip::load("assets/sounds/win.wav"));
    ASSERT_EQ(Log::history().size(), 1u);
    EXPECT_EQ(Log::history()[0].text, "SoundEffects on \"Bare\" has no AudioSource to play its sounds on");
}

} // namespace
} // namespace hb::test
