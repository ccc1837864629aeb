/*
 * Trailer and water behaviour is checked on a truck built in code, mostly by calling the handlers
 * that physics would call: a barrel leaving the load, a joint breaking, a collider entering a
 * volume. The trailer tests attach their parts first, run one frame for start-up, then count
 * frames of 0.02 s to check the delays after a break. The water tests first set a level and wake
 * the game, because their results are read from the shared GameManager.
 */
#include "TruckFixture.hpp"
#include "player/PlayerModel.hpp"
#include "vehicle/WaterScript.hpp"

namespace hb::test {
namespace {

class TrailerTest : public TruckFixture {
protected:
    static constexpr int barrels = 3;

    // A trailer hitched behind the truck, with a lamp, dust of its own and a cargo template of barrels.
    TrailerController& addTrailer(TruckController& truck) {
        GameObject& trailerObject = child(truck.gameObject(), "Trailer", {0, 0, -7});
        trailerObject.addComponent<Rigidbody>().mass = 3000;
        TrailerController& trailer = trailerObject.addComponent<TrailerController>();
        // A handle and not a pointer, so that the test can ask after the break whether the lamp
        // still exists.
        lamp = child(trailerObject, "Lamp").addComponent<Light>().gameObject();
        GameObject& cargo = child(trailerObject, "Cargo");
        cargo.setActive(false);
        for (int i = 0; i < barrels; ++i) {
            GameObject& item = child(cargo, "Barrel");
            item.setTag("Item");
            item.addComponent<BoxCollider>();
        }
        // The list holds one template, which is the one enableItems(0) picks.
        trailer.itemsList = {&cargo.transform()};
        truck.effects.tuning.roadParticle = &child(truck.gameObject(), "Dust").addComponent<ParticleSystem>();
        truck.effects.tuning.trailerRoadParticle =
            &child(trailerObject, "TrailerDust").addComponent<ParticleSystem>();
        return trailer;
    }

    // A truck with its trailer, through their first frame.
    TrailerController& truckWithTrailer() {
        TruckController& truck = makeTruck();
        // Cleared before the first frame, so start-up already sees a truck bed without templates.
        truck.cargoBed.tuning.itemsList.clear(); // only the trailer carries cargo
        TrailerController& trailer = addTrailer(truck);
        // Start-up runs here, with the trailer, lamp and dust already in place.
        frames(1);
        return trailer;
    }

    // Relies on the trailer being a direct child of the truck, so the tests look the truck up
    // before they break the joint.
    static TruckController& truckOf(const TrailerController& trailer) {
        return *trailer.gameObject().transform().parent()->gameObject().getComponent<TruckController>();
    }

    Handle<GameObject> lamp;
};

TEST_F(TrailerTest, OnlyTheTrailerLoadsWhenTheTruckBedHasNoTemplates) {
    TrailerController& trailer = truckWithTrailer();
    TruckController& truck = truckOf(trailer);
    truck.enableItems(0);
    EXPECT_EQ(truck.cargo().currentItems(), nullptr);
    EXPECT_EQ(trailer.getItemsCurrentCount(), barrels);
    const Transform& load = trailer.cargo().currentItems()->transform();
    // One of three barrels leaves, so two thirds of the load remain: 66.67 percent, reported once.
    trailer.onTriggerExit(*load.child(0)->gameObject().getComponent<Collider>());
    ASSERT_EQ(rules->percents.size(), 1u);
    EXPECT_NEAR(rules->percents[0], 200.0f / 3.0f, 1e-4f);
    // Asked of the truck, yet the trailer's load has to go too.
    truck.deleteCurrentItems();
    EXPECT_EQ(trailer.cargo().currentItems(), nullptr);
}

TEST_F(TrailerTest, ABreakIsLoggedAtOnceReportedAfterTwoSecondsAndTheTrailerGoesAfterFive) {
    TrailerController& trailer = truckWithTrailer();
    TruckController& truck = truckOf(trailer);
    ASSERT_FALSE(TrailerController::trailerBroken());
    // Switched on by hand, so that its stopping later can be seen.
    truck.effects.tuning.roadParticle->setEmissionEnabled(true);
    trailer.onJointBreak(250000.0f);
    EXPECT_TRUE(logged("A joint has just been broken!, force: 250000"));
    EXPECT_TRUE(TrailerController::trailerBroken());
    frames(1);
    EXPECT_FALSE(lamp) << "the trailer's lamps are gone";
    // 1 + 97 frames of 0.02 s make 1.96 s, just short of the two seconds.
    frames(97); // 1.96 s after the break
    EXPECT_EQ(rules->trailerBreaks, 0);
    EXPECT_TRUE(truck.effects.tuning.roadParticle->emissionEnabled());
    // 101 frames, 2.02 s: the report is due, and the dust emission must stop with it.
    frames(3);
    EXPECT_EQ(rules->trailerBreaks, 1);
    EXPECT_FALSE(truck.effects.tuning.roadParticle->emissionEnabled()) << "the dust stops with the report";
    EXPECT_EQ(truck.effects.state.roadEffectEmission.get(), truck.effects.tuning.roadParticle.get());
    // 249 frames in total, one short of five seconds; the next two take it to 5.02 s.
    frames(148); // 4.98 s
    EXPECT_TRUE(trailer.gameObject().activeSelf());
    frames(2);
    EXPECT_FALSE(trailer.gameObject().activeSelf());
    // Counted again at the end, because the report must not repeat while the trailer waits to
    // disappear.
    EXPECT_EQ(rules->trailerBreaks, 1);
    EXPECT_TRUE(TrailerController::trailerBroken()) << "until the next trailer starts";
}

TEST_F(TrailerTest, TheTrailerBrakesWithTheTrucksPedalUntilItBreaksAway) {
    TrailerController& trailer = truckWithTrailer();
    TruckController& truck = truckOf(trailer);
    for (int i = 0; i < 2; ++i) {
        trailer.wheelColliders.push_back(&child(trailer.gameObject(), "Wheel").addComponent<WheelCollider>());
    }
    trailer.brakeTorque = 8000.0f;
    // Reads the wheels afresh on each call, so one lambda serves before and after the break.
    const auto torques = [&] {
        std::vector<float> found;
        for (const Handle<WheelCollider>& wheel : trailer.wheelColliders) {
            found.push_back(wheel->brakeTorque);
        }
        return found;
    };
    struct Case {
        float pedal;
        float torque;
    };
    // The torque is the pedal's share of the trailer's 8000: a quarter pedal gives 2000.
    for (const Case c : {Case{0.0f, 0.0f}, Case{1.0f, 8000.0f}, Case{0.25f, 2000.0f}}) {
        // Without control the truck would ignore the pedal handed to Move.
        truck.canControl = true;
        truck.Move(0.0f, 0.0f, c.pedal);
        frames(1);
        EXPECT_EQ(torques(), std::vector<float>(2, c.torque)) << "pedal " << c.pedal;
    }
    // The pedal is held down through the break, so a torque of 0 can only come from the trailer
    // having torn off.
    truck.Move(0.0f, 0.0f, 1.0f);
    trailer.onJointBreak(250000.0f);
    frames(1);
    EXPECT_EQ(torques(), std::vector<float>(2, 0.0f)) << "a trailer torn off rolls free";
}

TEST_F(TrailerTest, TrailerDustFollowsTheTrucksSpeedAndGround) {
    TrailerController& trailer = truckWithTrailer();
    TruckController& truck = truckOf(trailer);
    GameObject& dust = truck.effects.tuning.trailerRoadParticle->gameObject();
    EXPECT_FALSE(dust.activeSelf()) << "off at start-up";
    struct Case {
        float mph;
        const char* ground;
        bool dusty;
    };
    // Dust needs both speed and a ground other than asphalt. The second case fails on the ground
    // alone, the last on the speed alone.
    for (const Case c : {Case{25, "Default", true}, Case{25, "Asphalt", false}, Case{30, "Grass", true},
                         Case{10, "Grass", false}}) {
        truck.CurrentSpeed = MilesPerHour{c.mph};
        truck.currentGroundLayer = c.ground;
        // Called directly with no frame in between, since a truck update would work out
        // CurrentSpeed again from the body.
        trailer.smokeEffect();
        EXPECT_EQ(dust.activeSelf(), c.dusty) << c.mph << " mph on " << c.ground;
    }
}

class WaterTest : public TruckFixture {
protected:
    WaterTest() {
        auto level = std::make_shared<Level>("race", Level::GameType::Racing, "StartingScene");
        level->itemIndex = -1;
        GameManager::instance().setCurrentLevel(level);
        GameManager::instance().awakeGame();
    }

    // The layer is the only difference between volumes, which lets a test tell the truck's own
    // layer check from a script on the water.
    Collider& volume(const char* layer) {
        GameObject& water = GameObject::create("Water");
        water.setLayer(physics.layers().layer(layer));
        BoxCollider& box = water.addComponent<BoxCollider>();
        box.isTrigger = true;
        return box;
    }
};

TEST_F(WaterTest, DrivingIntoAWaterVolumeFailsTheLevel) {
    TruckController& truck = makeTruck();
    frames(1);
    // The harmless volume goes first: once the game is finished, the flag could no longer show
    // that this one did nothing.
    truck.onTriggerEnter(volume("Default"));
    EXPECT_FALSE(GameManager::instance().isGameFinished);
    truck.onTriggerEnter(volume("Water"));
    EXPECT_TRUE(GameManager::instance().isGameFinished);
    EXPECT_EQ(GameManager::instance().failureReason, "Failed");
}

TEST_F(WaterTest, AWaterScriptWrecksThePlayerAndForgetsTheSavedPosition) {
    PlayerModel::instance().setLastPosition({10, 20, 30});
    // Not on the Water layer, so the truck's own check stays out of it and the failure must come
    // from the script.
    Collider& water = volume("Default");
    WaterScript& script = water.gameObject().addComponent<WaterScript>();
    Collider& stone = looseItem("Untagged");
    script.onTriggerEnter(stone);
    EXPECT_FALSE(GameManager::instance().isGameFinished) << "only the player's truck";
    TruckController& truck = makeTruck();
    frames(1);
    script.onTriggerEnter(*truck.getComponent<Collider>());
    EXPECT_EQ(GameManager::instance().failureReason, "CRASH...");
    // With no saved position the fallback passed in comes back; {10, 20, 30} here would mean the
    // old one was kept.
    EXPECT_EQ(PlayerModel::instance().getLastPosition({1, 2, 3}), Vec3(1, 2, 3));
}

} // namespace
} // namespace hb::test
