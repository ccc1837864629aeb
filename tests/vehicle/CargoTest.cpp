/*
 * Checks the truck's cargo from loading to loss and unloading. Loading copies a template beside
 * the original and counts its items; an item that leaves the truck's trigger is dropped from the
 * load, and the share still aboard is reported to the rules object, whose list of percentages the
 * tests read. A job's cargo also changes the mass of the truck body. The tests run one frame after
 * making the truck and before loading, so its start-up is over by then.
 */
#include "TruckFixture.hpp"
#include "objectives/JobPositionScript.hpp"

namespace hb::test {
namespace {

class CargoTest : public TruckFixture {
protected:
    // Starts the truck with no cargo of the level's own, then loads set 0.
    TruckController& loadedTruck() {
        TruckController& truck = makeTruck();
        frames(1);
        truck.enableItems(0);
        return truck;
    }
};

TEST_F(CargoTest, LoadingCountsTheTemplatesItemsAndCopiesItBeside) {
    TruckController& truck = loadedTruck();
    EXPECT_EQ(truck.cargo().itemsCount(), cargoItems);
    EXPECT_EQ(truck.getItemsCurrentCount(), cargoItems);
    GameObject* load = truck.cargo().currentItems();
    ASSERT_NE(load, nullptr);
    // The copy is compared with the template it came from: same parent and place, but the copy is
    // active and the template is not.
    const Transform& original = *truck.cargoBed.tuning.itemsList[0];
    EXPECT_TRUE(load->activeInHierarchy());
    EXPECT_FALSE(original.gameObject().activeSelf()) << "the template stays as it was";
    EXPECT_EQ(load->transform().parent(), original.parent());
    EXPECT_EQ(load->transform().position(), original.position());
}

TEST_F(CargoTest, CargoLoadedOnTheMoveRidesAtTheSpeedOfTheTruck) {
    TruckController& truck = makeTruck();
    frames(1);
    truck.getComponent<Rigidbody>()->setVelocity({0, 0, 12});
    // No frame runs between loading and the check, so the loading itself must pass the truck's
    // speed on to the items.
    truck.enableItems(0);
    std::vector<Rigidbody*> items;
    truck.cargo().currentItems()->getComponentsInChildren<Rigidbody>(items);
    ASSERT_EQ(items.size(), static_cast<std::size_t>(cargoItems));
    for (const Rigidbody* item : items) {
        EXPECT_NEAR(item->velocity().z, 12.0f, 0.5f);
    }
}

TEST_F(CargoTest, LostItemsAreReportedAsTheShareStillAboard) {
    TruckController& truck = loadedTruck();
    truck.onTriggerExit(loadedItem(truck, 0));
    // One of eight items is gone: 7 / 8 of the load is 87.5 %.
    ASSERT_EQ(rules->percents, std::vector<float>{87.5f});
    for (int i = 1; i < cargoItems; ++i) {
        truck.onTriggerExit(loadedItem(truck, 0)); // the lost item left the load, the next is first
    }
    EXPECT_EQ(rules->percents.size(), static_cast<std::size_t>(cargoItems));
    // One report came for each item, and the last one is 0 because nothing is left aboard.
    EXPECT_EQ(rules->percents.back(), 0.0f);
    EXPECT_EQ(truck.getItemsCurrentCount(), 0);
}

TEST_F(CargoTest, ALostItemDropsBehindAndIsGoneTwentySecondsLater) {
    TruckController& truck = loadedTruck();
    Collider& item = loadedItem(truck, 3);
    // A handle, not a plain pointer, because it has to tell later whether the object still exists.
    Handle<GameObject> lost = item.gameObject();
    truck.onTriggerExit(item);
    EXPECT_EQ(lost->transform().parent(), nullptr);
    EXPECT_EQ(lost->layer(), physics.layers().layer("FalledItem"));
    EXPECT_EQ(truck.cargo().currentItems()->transform().childCount(), cargoItems - 1);
    // The item left the load and changed its layer with the first exit; the second one must add no
    // report.
    truck.onTriggerExit(*lost->getComponent<Collider>());
    EXPECT_EQ(rules->percents.size(), 1u) << "a fallen item that comes back is not lost twice";
    // 995 frames stop just short of the removal and ten more go past it, so both an early and a
    // late removal fail.
    frames(995);
    EXPECT_TRUE(lost);
    frames(10);
    EXPECT_FALSE(lost);
}

TEST_F(CargoTest, OnlyTaggedItemsCount) {
    TruckController& truck = loadedTruck();
    // The load is full here, so the tag is the only reason for the item to be ignored.
    truck.onTriggerExit(looseItem("Untagged"));
    EXPECT_TRUE(rules->percents.empty());
    EXPECT_EQ(truck.getItemsCurrentCount(), cargoItems);
}

TEST_F(CargoTest, AnItemLeavingAnEmptyVolumeReportsNothing) {
    TruckController& truck = makeTruck();
    frames(1);
    // Nothing was loaded, so a share worked out here would divide by a count of 0.
    ASSERT_EQ(truck.cargo().itemsCount(), 0);
    Collider& stray = looseItem();
    truck.onTriggerExit(stray);
    EXPECT_TRUE(rules->percents.empty()) << "no load: no share to report, no division by zero";
    EXPECT_EQ(truck.getItemsCurrentCount(), 0);
    EXPECT_EQ(stray.gameObject().layer(), 0) << "a stray item is left alone";
}

TEST_F(CargoTest, UnloadingDestroysTheLoad) {
    TruckController& truck = loadedTruck();
    Handle<GameObject> load = truck.cargo().currentItems();
    truck.deleteCurrentItems();
    EXPECT_EQ(truck.cargo().itemsCount(), 0);
    EXPECT_EQ(truck.getItemsCurrentCount(), 0);
    EXPECT_EQ(truck.cargo().currentItems(), nullptr);
    // The truck forgets the load at once, while the object itself is only expected to be gone
    // after a frame.
    frames(1);
    EXPECT_FALSE(load);
}

TEST_F(CargoTest, NegativeOrMissingIndexLoadsNothing) {
    TruckController& truck = makeTruck();
    frames(1);
    truck.enableItems(-1);
    EXPECT_EQ(truck.cargo().currentItems(), nullptr);
    // A negative index means no cargo and is not an error, whereas an index past the single
    // template is logged.
    truck.enableItems(3);
    EXPECT_EQ(truck.cargo().currentItems(), nullptr);
    EXPECT_TRUE(logged("Truck: cargo index 3 has no cargo template (1 templates)"));
}

TEST_F(CargoTest, AJobsCargoAddsMassThatUnloadingTakesAway) {
    TruckController& truck = makeTruck(10000.0f);
    frames(1);
    Rigidbody& body = *truck.getComponent<Rigidbody>();
    ASSERT_FLOAT_EQ(truck.initialWeight(), 10000.0f);
    JobPositionScript::Job job;
    job.item = ItemType::Wood; // a tenth of the empty mass
    // The job must be set before loading, because the extra mass is added then: 10000 / 10 = 1000.
    GameManager::instance().currentJob = job;
    truck.enableItems(-1);
    EXPECT_FLOAT_EQ(body.mass, 11000.0f) << "no cargo set, but the job's mass";
    truck.deleteCurrentItems();
    EXPECT_FLOAT_EQ(body.mass, 10000.0f);
    truck.enableItems(0);
    EXPECT_FLOAT_EQ(body.mass, 11000.0f);
    // The job is cleared before unloading, so the mass to take away must be remembered from
    // loading and not worked out from the current job.
    GameManager::instance().currentJob.reset();
    truck.deleteCurrentItems();
    EXPECT_FLOAT_EQ(body.mass, 10000.0f);
}

TEST_F(CargoTest, TheLevelsCargoIsLoadedAtStartUp) {
    auto level = std::make_shared<Level>("contract", Level::GameType::Contract, "StartingScene");
    level->itemIndex = 0;
    // The level has to be current before the truck is made, since its cargo index is used as the
    // truck starts. No call to enableItems() follows here.
    GameManager::instance().setCurrentLevel(level);
    TruckController& truck = makeTruck();
    frames(1);
    EXPECT_EQ(truck.getItemsCurrentCount(), cargoItems);
}

} // namespace
} // namespace hb::test
