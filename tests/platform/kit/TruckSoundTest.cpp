/*
 * Tests the component that sounds a truck, covering pitch that follows the revs, muting, and
 * silence in the garage scene. The fixture builds a truck with a beeper child, attaches it to the
 * scene a test hands in, and counts the enabled sources in its hierarchy. A frame runs after the
 * setup, before pitch or source state is read.
 */
#include "platform/kit/TruckSound.hpp"

#include "platform/core/Runtime.hpp"

#include <gtest/gtest.h>

namespace hb {
namespace {

class TruckSoundTest : public ::testing::Test {
protected:
    // The tree is put together while unattached, so the beeper's source is already under the truck
    // when attach brings it into the scene.
    TruckSound& makeTruck(Scene& scene) {
        GameObject& truck = GameObject::createUnattached("truck");
        GameObject& beeper = GameObject::createUnattached("reverse beeper");
        beeper.transform().setParent(&truck.transform(), false);
        beeper.addComponent<AudioSource>();
        TruckSound& sound = truck.addComponent<TruckSound>();
        world.attach(truck, scene);
        return sound;
    }

    static int enabledSources(const TruckSound& sound) {
        int count = 0;
        for (const AudioSource* source : sound.getComponentsInChildren<AudioSource>(true)) {
            count += source->enabled() ? 1 : 0;
        }
        return count;
    }

    World world;
};

TEST_F(TruckSoundTest, EnginePitchFollowsTheRevs) {
    TruckSound& sound = makeTruck(*world.activeScene());
    struct Case {
        float revs;
        float pitch;
    };
    // The pitches fit 0.6 + 1.2 × revs, so 0.5 gives 1.2; revs of 2.0 still give 1.8, the value at
    // 1.0, so the range is capped there.
    for (const Case c : {Case{0.0f, 0.6f}, Case{1.0f, 1.8f}, Case{0.5f, 1.2f}, Case{2.0f, 1.8f}}) {
        sound.setRevs(c.revs);
        world.frame(0.025f);
        EXPECT_FLOAT_EQ(sound.engineSource().pitch(), c.pitch) << "revs " << c.revs;
    }
}

TEST_F(TruckSoundTest, MuteDisablesEverySourceOnTheTruckAndUnmuteBringsThemBack) {
    TruckSound& sound = makeTruck(*world.activeScene());
    world.frame(0.025f);
    ASSERT_EQ(enabledSources(sound), 3) << "engine, gear and the beeper";
    sound.muteSounds();
    // No frame runs after muting, so the sources must be off by the time the call returns.
    EXPECT_EQ(enabledSources(sound), 0);
    sound.unMuteSounds();
    EXPECT_EQ(enabledSources(sound), 3);
}

TEST_F(TruckSoundTest, StaysQuietInTheGarage) {
    TruckSound& sound = makeTruck(world.createScene(TruckSound::garageScene));
    world.frame(0.025f);
    EXPECT_EQ(enabledSources(sound), 0);
}

} // namespace
} // namespace hb
