/*
 * Takes free-roam jobs through their whole life: entering a station, paying, delivering, failing,
 * breaking off, and what a lost level does to the truck. JobFlow wires one GameScript to hint
 * lines, panels and a truck; its tests drive the GameManager and read back money, texts, stored
 * values and analytics events. Stations adds tags, colliders and a physics world, so that trigger
 * events and menu rows can be tested as well. A job runs from startJob() to entering its
 * destination, and an open contract page has to be closed before the job panel can show.
 */
#include "GameFlowFixture.hpp"
#include "RecordedHint.hpp"
#include "objectives/TakeJobMenuScript.hpp"
#include "platform/kit/TruckSound.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/physics/Physics.hpp"
#include "platform/physics/PhysicsWorld.hpp"
#include "services/RateUsUtil.hpp"
#include "vehicle/TruckController.hpp"

namespace hb::test {
namespace {

// Exact comparison of the floats is fine here, because the hint line hands back the very colour it
// was given.
bool sameColour(Color a, Color b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

// A free-roam scene: the level controller with its hint lines and job panels, the truck, and three
// job stations in a row along x.
class JobFlow : public GameFlowTest {
protected:
    void SetUp() override {
        game().setCurrentLevel(freeLevel);
        truck.transform().setPosition({0, 0, 0});
        // RecordedHint stands in for the real hint lines so that the tests can read the last
        // message and colour.
        script.hintText = &hintLine.addComponent<RecordedHint>();
        script.descriptionText = &descriptionLine.addComponent<RecordedHint>();
        script.enterJobPositionPage = &jobPanel;
        script.contractPage = &contractPage;
        script.vehicle = &truck;
        script.infoText = &jobPanel.addComponent<ui::Text>();
        script.levelHintMessage = &levelHintLine.addComponent<ui::Text>();
        // Both pages start closed, since an open page would keep the job panel from opening and
        // hide what enter() does.
        jobPanel.setActive(false);
        contractPage.setActive(false);
        for (int i = 0; i < 3; ++i) {
            GameObject& object = GameObject::create("Station " + std::to_string(i));
            // The stations stand at x = 100, 200 and 300; the expected positions and distances in
            // the tests rest on these numbers.
            object.transform().setPosition({100.0f * static_cast<float>(i + 1), 0, 0});
            JobPositionScript& station = object.addComponent<JobPositionScript>();
            stations.push_back(&station);
            // The order of this list matters: when two stations are equally near, the earlier one
            // is taken.
            script.jobPositions.push_back(&station);
        }
        addSoundEffects();
        // Drops whatever the setup recorded, because the tests compare the complete list of event
        // names.
        AnalyticsService::current().clearEvents();
    }

    // The job points to the station's object without owning it, so the station must outlive the
    // job. The default cost of 300 leaves 49700 of the starting 50000.
    JobPositionScript::Job jobTo(int station, int cost = 300, int reward = 1000) {
        JobPositionScript::Job job;
        job.cost = cost;
        job.reward = reward;
        job.itemId = 2;
        job.destination = &stations[static_cast<std::size_t>(station)]->gameObject();
        return job;
    }

    // The job panel is shown by entering a station; the player closes it before driving on.
    void enter(int station) { game().enterJobPositionEvent(*stations[static_cast<std::size_t>(station)]); }
    void closePanels() {
        jobPanel.setActive(false);
        contractPage.setActive(false);
    }

    // These references are bound while the fixture is constructed, before SetUp() runs, so SetUp()
    // can wire them together.
    GameObject& hintLine = GameObject::create("HintText");
    GameObject& descriptionLine = GameObject::create("DescriptionText");
    GameObject& levelHintLine = GameObject::create("LevelHintMessage");
    GameObject& jobPanel = GameObject::create("EnterJobPositionPage");
    GameObject& contractPage = GameObject::create("ContractPage");
    GameObject& truck = GameObject::create("Truck");
    GameScript& script = GameObject::create("GameController").addComponent<GameScript>();
    // Indexed by the station number that jobTo() and enter() take.
    std::vector<JobPositionScript*> stations;
};

TEST_F(JobFlow, EnteringAStationWithoutAJobGreets) {
    enter(1);
    EXPECT_EQ(game().currentJobPosition.get(), stations[1]);
    EXPECT_TRUE(jobPanel.activeSelf());
    EXPECT_EQ(script.infoText->text, "Buy goods, transport\nthings and earn money!");
}

// The open page blocks only the panel and its text; the station is still recorded as the current
// one.
TEST_F(JobFlow, TheJobPanelDoesNotOpenOverAnOpenPage) {
    contractPage.setActive(true);
    enter(0);
    EXPECT_FALSE(jobPanel.activeSelf());
    EXPECT_EQ(script.infoText->text, "");
    EXPECT_EQ(game().currentJobPosition.get(), stations[0]) << "the station is still taken";
}

TEST_F(JobFlow, AJobStartsWhenItIsPaidFor) {
    contractPage.setActive(true);
    // Set before the start, because startJob() itself rewrites the money line: 50000 - 300 gives
    // 49700$.
    script.moneyText = &GameObject::create("MoneyText").addComponent<ui::Text>();
    ASSERT_TRUE(game().startJob(jobTo(2)));
    EXPECT_EQ(script.moneyText->text, "49700$") << "the money shown is what is left";
    EXPECT_FALSE(contractPage.activeSelf()) << "the contract page closes";
    EXPECT_EQ(player().money(), 50000 - 300);
    EXPECT_TRUE(game().isJobStarted);
    // Stops the test here if there is no job, since the next line reads through the optional.
    ASSERT_TRUE(game().currentJob.has_value());
    EXPECT_EQ(game().currentJob->reward, 1000);
    EXPECT_EQ(game().jobDestinationPosition, Vec3(300, 0, 0));
    EXPECT_EQ(game().goalPosition, Vec3(300, 0, 0));
    EXPECT_EQ(analyticsNames(), std::vector<std::string>{"contract_started"});
    EXPECT_EQ(recordedHint(script.hintText).message(), "Contract Started!");
    EXPECT_TRUE(sameColour(recordedHint(script.hintText).colour(), Color::white()));
}

// The trailer is checked before the money: with 100 in hand and a broken trailer, the hint speaks
// of the trailer. The amount 299 is one short of the cost of 300, the closest case that is
// refused.
TEST_F(JobFlow, AJobIsRefusedForMoneyOrForABrokenTrailer) {
    struct Case {
        const char* what;
        int money;
        bool trailerBroken;
        const char* hint;
        int moneyAfter;
    };
    const Case cases[] = {
        {"too little money", 299, false, "No Money!", 299},
        {"a broken trailer costs nothing", 5000, true, "No Trailer!, Restart and try again", 5000},
        {"both: the trailer is told", 100, true, "No Trailer!, Restart and try again", 100},
    };
    for (const Case& c : cases) {
        player().setMoney(c.money);
        // trailerBroken() returns a reference to shared state, so the row switches the trailer by
        // assignment.
        TrailerController::trailerBroken() = c.trailerBroken;
        // Opened again in each round, because a refusal closes it and the check below would
        // otherwise prove nothing.
        contractPage.setActive(true);
        EXPECT_FALSE(game().startJob(jobTo(1))) << c.what;
        EXPECT_FALSE(contractPage.activeSelf()) << c.what;
        EXPECT_EQ(player().money(), c.moneyAfter) << c.what;
        EXPECT_FALSE(game().isJobStarted) << c.what;
        EXPECT_FALSE(game().currentJob.has_value()) << c.what;
        EXPECT_EQ(recordedHint(script.hintText).message(), c.hint) << c.what;
        EXPECT_TRUE(sameColour(recordedHint(script.hintText).colour(), Color::red())) << c.what;
    }
    EXPECT_TRUE(analyticsNames().empty());
}

// The pay is reward * percent / 100, cut to a whole number: 999 at 50 % is 499.5 and pays 499. A
// pay cut down to 0 counts as a failure, as with 1000 at 0.05 %, which is 0.5.
TEST_F(JobFlow, ADeliveryPaysTheRewardTimesTheShareKeptWithTheFractionDropped) {
    struct Case {
        int reward;
        float percentKept;
        int paid;
        const char* panel;
    };
    const Case cases[] = {
        {1000, 100, 1000, "COMPLETED!!! \n+1000$"},
        {1000, 37.5f, 375, "COMPLETED!!! \n+375$"},
        {1000, 40, 400, "COMPLETED!!! \n+400$"},
        {999, 50, 499, "COMPLETED!!! \n+499$"},
        {1000, 0.05f, 0, "FAILED!"},
        {5, 20, 1, "COMPLETED!!! \n+1$"},
    };
    for (const Case& c : cases) {
        game().awakeGame();
        player().setMoney(10000);
        // The job costs nothing, so the money changes only by the pay.
        ASSERT_TRUE(game().startJob(jobTo(2, 0, c.reward)));
        // Even 0.05 is above zero, so the job keeps running here and its failure shows only on
        // delivery.
        GameManager::instance().gameTypeHandler->updateContractPercent(c.percentKept);
        script.levelHintMessage->text = "Deliver to Station 2";
        const std::size_t soundsBefore = soundsPlaying();
        // Removes the contract_started event of this round, leaving only what the delivery
        // records.
        AnalyticsService::current().clearEvents();
        // A delivery stops the clock, so the scale left at 0 by the round before would make the
        // check below pass by itself.
        Time::setTimeScale(1);

        enter(2);
        EXPECT_EQ(player().money(), 10000 + c.paid) << c.percentKept;
        EXPECT_EQ(script.infoText->text, c.panel) << c.percentKept;
        EXPECT_TRUE(jobPanel.activeSelf());
        EXPECT_EQ(soundsPlaying(), soundsBefore + (c.paid > 0 ? 1 : 0)) << "win sound for " << c.percentKept;
        EXPECT_FALSE(game().isJobStarted);
        EXPECT_EQ(game().jobDestinationPosition, Vec3(0));
        EXPECT_EQ(game().currentJobPosition.get(), stations[2]);
        EXPECT_EQ(script.levelHintMessage->text, "");
        EXPECT_EQ(Time::timeScale(), 0.0f);
        // The event is recorded for the round that ends in FAILED! too.
        EXPECT_EQ(analyticsNames(), std::vector<std::string>{"contract_done"}) << "no advert before rating";
        closePanels();
    }
}

// The 50 % set during the first job still applies to the second, although nothing was lost on it:
// each reward of 1000 pays 500.
TEST_F(JobFlow, TheShareKeptIsNotResetByANewJob) {
    ASSERT_TRUE(game().startJob(jobTo(1, 0, 1000)));
    GameManager::instance().gameTypeHandler->updateContractPercent(50);
    enter(1);
    closePanels();
    ASSERT_TRUE(game().startJob(jobTo(2, 0, 1000)));
    enter(2);
    EXPECT_EQ(player().money(), 50000 + 500 + 500);
}

// While a job runs, the other stations neither open the panel nor touch the money; only the cost
// of 300 is gone.
TEST_F(JobFlow, OnlyTheDestinationDelivers) {
    ASSERT_TRUE(game().startJob(jobTo(2)));
    enter(0);
    enter(1);
    EXPECT_TRUE(game().isJobStarted);
    EXPECT_FALSE(jobPanel.activeSelf());
    EXPECT_EQ(player().money(), 50000 - 300);
}

TEST_F(JobFlow, AfterRatingADeliveryAlsoRequestsAnAdvert) {
    GameObject::create("NativeController").addComponent<NativeController>();
    RateUsUtil::setRatingDone();
    ASSERT_TRUE(game().startJob(jobTo(0)));
    AnalyticsService::current().clearEvents();
    enter(0);
    const std::vector<std::string> names = analyticsNames();
    // The size is asserted first, because the lines below index the list.
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(names[0], "contract_done");
    // Whether an advert can be shown is not what is tested, so either result proves that one was
    // requested.
    EXPECT_TRUE(names[1] == "kavel_ad_shown" || names[1] == "kavel_ad_failed") << names[1];
}

TEST_F(JobFlow, AFailedJobEndsButKeepsTheJobRecord) {
    ASSERT_TRUE(game().startJob(jobTo(2)));
    // Makes station 1 the current one, so that the failure has something to clear.
    enter(1);
    closePanels();
    script.levelHintMessage->text = "Deliver to Station 2";
    const std::size_t soundsBefore = soundsPlaying();
    GameManager::instance().gameTypeHandler->trailerBroken();
    EXPECT_FALSE(game().isJobStarted);
    // A failure differs from breakJob() here: the job record stays and only the running state
    // ends.
    EXPECT_TRUE(game().currentJob.has_value());
    EXPECT_FALSE(game().currentJobPosition);
    EXPECT_EQ(game().jobDestinationPosition, Vec3(0));
    EXPECT_EQ(script.levelHintMessage->text, "");
    EXPECT_EQ(recordedHint(script.descriptionText).message(), "Contact Failed, trailer broken");
    EXPECT_EQ(soundsPlaying(), soundsBefore + 1);
    EXPECT_FALSE(game().isGameFinished);
    // The record still names station 2 as its destination, so the greeting shows that delivery
    // depends on isJobStarted and not on the record.
    enter(2);
    EXPECT_EQ(script.infoText->text, "Buy goods, transport\nthings and earn money!") << "no job to deliver";
}

TEST_F(JobFlow, ATestDriveHasNoJobFailures) {
    game().testDrive = true;
    ASSERT_TRUE(game().startJob(jobTo(2)));
    // A share of 0 fails the job on a normal free-roam drive; in a test drive it keeps running and
    // no hint appears.
    GameManager::instance().gameTypeHandler->updateContractPercent(0);
    EXPECT_TRUE(game().isJobStarted);
    EXPECT_EQ(recordedHint(script.descriptionText).message(), "");
}

TEST_F(JobFlow, BreakingOffForgetsTheJob) {
    ASSERT_TRUE(game().startJob(jobTo(2)));
    enter(1);
    game().breakJob();
    EXPECT_FALSE(game().isJobStarted);
    EXPECT_FALSE(game().currentJob.has_value());
    EXPECT_FALSE(game().currentJobPosition);
    EXPECT_EQ(game().jobDestinationPosition, Vec3(0));
    EXPECT_EQ(game().goalPosition, Vec3(300, 0, 0)) << "the arrow's goal is left alone";
}

// The end of a level goes further than a failed job: the job record is removed as well.
TEST_F(JobFlow, AWinOrALossBreaksOffTheJob) {
    ASSERT_TRUE(game().startJob(jobTo(2)));
    game().doDeathAction("Failed");
    EXPECT_FALSE(game().isJobStarted);
    EXPECT_FALSE(game().currentJob.has_value());
}

TEST_F(JobFlow, TheEndOfALevelAndADeliveryMuteTheTruck) {
    truck.addComponent<TruckController>();
    script.currentVehicleAudio = &truck.addComponent<TruckSound>();
    // Counts the enabled sources on the truck and below it, so that muting shows as a count of 0.
    const auto sourcesEnabled = [&] {
        std::vector<AudioSource*> sources;
        truck.getComponentsInChildren<AudioSource>(sources, true);
        int enabled = 0;
        for (const AudioSource* source : sources) {
            enabled += source->enabled() ? 1 : 0;
        }
        return enabled;
    };
    // With no source enabled beforehand, the zero after the delivery would prove nothing.
    ASSERT_GT(sourcesEnabled(), 0);
    ASSERT_TRUE(game().startJob(jobTo(1)));
    enter(1);
    EXPECT_EQ(sourcesEnabled(), 0) << "delivered";
    // Switches the sound back on, so that the second zero can come only from the loss.
    script.muteVehicleAudio(false);
    ASSERT_GT(sourcesEnabled(), 0);
    game().doDeathAction("CRASH...");
    EXPECT_EQ(sourcesEnabled(), 0) << "lost";
}

// A station with a spawn point is measured and used by that point. From x = 160, station 1 is 40
// away and station 2 itself 140, but its spawn point at x = 150 is only about 10 away, so the
// truck goes there, takes over its rotation and is switched off.
TEST_F(JobFlow, ALossPutsTheTruckAtTheNearestStationAndSavesIt) {
    GameObject& spawn = GameObject::create("Spawn");
    spawn.transform().setPosition({150, 1, 0});
    spawn.transform().setRotation(math::euler(0, 90, 0));
    stations[2]->spawnPoint = &spawn;
    truck.transform().setPosition({160, 0, 0});

    game().doDeathAction("CRASH...");
    EXPECT_EQ(truck.transform().position(), Vec3(150, 1, 0)) << "the spawn point stands for station 2";
    // The angle has been turned into a rotation and back, so it is compared with a tolerance.
    EXPECT_NEAR(truck.transform().eulerAngles().y, 90, 1e-3);
    EXPECT_FALSE(truck.activeSelf());
    EXPECT_FLOAT_EQ(store().getFloat("last_pos_x"), 150);
    EXPECT_FLOAT_EQ(store().getFloat("last_pos_y"), 1);
    EXPECT_NEAR(store().getFloat("last_rot_y"), 90, 1e-3);
    EXPECT_NEAR(store().getFloat("last_forward"), 1, 1e-5);
}

// From x = 150, stations 0 and 1 are both 50 away. A later station must be strictly nearer to
// replace an earlier one, so the truck lands at x = 100.
TEST_F(JobFlow, OnEqualDistanceTheEarlierStationIsTaken) {
    truck.transform().setPosition({150, 0, 0});
    game().doDeathAction("CRASH...");
    EXPECT_EQ(truck.transform().position(), Vec3(100, 0, 0));
}

// A test drive skips the whole step: the truck is not moved, not switched off and not saved.
TEST_F(JobFlow, ALossInATestDriveLeavesTheTruckWhereItIs) {
    game().testDrive = true;
    truck.transform().setPosition({160, 0, 0});
    game().doDeathAction("CRASH...");
    EXPECT_EQ(truck.transform().position(), Vec3(160, 0, 0));
    EXPECT_TRUE(truck.activeSelf());
    EXPECT_FALSE(store().hasKey("last_pos_x"));
}

TEST_F(JobFlow, ALossOnACatalogueLevelLeavesTheTruckWhereItIs) {
    startLevel(racingLevel);
    truck.transform().setPosition({160, 0, 0});
    game().doDeathAction("CRASH...");
    EXPECT_EQ(truck.transform().position(), Vec3(160, 0, 0));
    EXPECT_FALSE(store().hasKey("last_pos_x"));
}

// The stations as the truck meets them: tagged as the scene tags them, a truck body and its trailer on
// the layer "Truck", and a log lying about on another layer.
class Stations : public JobFlow {
protected:
    void SetUp() override {
        // Must run first, because it creates the stations that are tagged below.
        JobFlow::SetUp();
        for (JobPositionScript* station : stations) {
            station->gameObject().setTag(JobPositionScript::activeTag);
        }
        cab = &truckPart("Cab");
        trailer = &truckPart("Trailer");
        // Gets no layer of its own, so it is the collider that the stations have to ignore.
        log = &GameObject::create("Log").addComponent<BoxCollider>();
    }

    // A part counts as the truck by its layer alone; it is not attached to the truck object.
    Collider& truckPart(const char* name) {
        GameObject& part = GameObject::create(name);
        part.setLayer(Physics::nameToLayer("Truck"));
        return part.addComponent<BoxCollider>();
    }
    // refresh() brings a station's tag in line with the current job, so the tests call this after
    // changing the job and before looking at isActive().
    void refreshAll() {
        for (JobPositionScript* station : stations) {
            station->refresh();
        }
    }

    // The name must be the same text that truckPart() looks up. Being static, the function can be
    // called while the fixture's members are still being built.
    static CollisionLayers truckLayer() {
        CollisionLayers layers;
        layers.setName(9, "Truck");
        return layers;
    }

    // Constructed before SetUp(), which already needs the layer name.
    PhysicsWorld physics{run.world, truckLayer()};
    Collider* cab = nullptr;
    Collider* trailer = nullptr;
    Collider* log = nullptr;
};

// The station counts the truck's colliders inside it: cab and trailer make 2, the cab leaving
// makes 1, and only the trailer leaving closes the panel. The log must not lower the count when it
// leaves, or the panel would close too early.
TEST_F(Stations, OnlyTheTruckOpensAndClosesTheStationPanelCountingTruckAndTrailerOnce) {
    JobPositionScript& station = *stations[1];
    station.onTriggerEnter(*log);
    EXPECT_FALSE(jobPanel.activeSelf()) << "a log drives into nothing";
    station.onTriggerEnter(*cab);
    ASSERT_TRUE(jobPanel.activeSelf());
    EXPECT_EQ(game().currentJobPosition.get(), stations[1]);
    station.onTriggerEnter(*trailer);
    station.onTriggerExit(*log);
    station.onTriggerExit(*cab);
    EXPECT_TRUE(jobPanel.activeSelf()) << "the trailer is still inside";
    station.onTriggerExit(*trailer);
    EXPECT_FALSE(jobPanel.activeSelf());
    // This collider is on no truck layer; it is accepted because it belongs to the object set as
    // script.vehicle.
    station.onTriggerEnter(truck.addComponent<BoxCollider>());
    EXPECT_TRUE(jobPanel.activeSelf()) << "the level's own truck counts on whatever layer";
}

TEST_F(Stations, ARunningJobTurnsTheOtherStationsInactiveUntilItIsBrokenOff) {
    GameObject& plain = GameObject::create("Untagged station");
    JobPositionScript& untagged = plain.addComponent<JobPositionScript>();
    ASSERT_TRUE(game().startJob(jobTo(2)));
    refreshAll();
    untagged.refresh();
    EXPECT_FALSE(stations[0]->isActive());
    EXPECT_FALSE(stations[1]->isActive());
    EXPECT_TRUE(stations[2]->isActive()) << "the destination stays active";
    EXPECT_EQ(stations[0]->gameObject().tag(), JobPositionScript::inactiveTag);
    EXPECT_EQ(plain.tag(), "Untagged") << "a station tagged neither way is never changed";

    // Delivery ends the running state but keeps the job record, and the record is what holds the
    // other stations inactive until breakJob() removes it.
    enter(2);
    refreshAll();
    EXPECT_FALSE(stations[0]->isActive()) << "the delivered job stays current";
    closePanels();
    game().breakJob();
    refreshAll();
    for (JobPositionScript* station : stations) {
        EXPECT_TRUE(station->isActive()) << station->gameObject().name();
    }
}

// Entry is judged at the moment the truck drives in. A station that turns active later does not
// catch up, so the truck has to leave and come back.
TEST_F(Stations, AnInactiveStationIgnoresTheTruckEvenWhenItTurnsActiveWhileTheTruckIsInside) {
    ASSERT_TRUE(game().startJob(jobTo(2)));
    refreshAll();
    // A running job would keep the panel shut by itself; with the flag off, only the inactive tag
    // can be the reason.
    game().isJobStarted = false; // the job ends elsewhere while the truck waits at station 0
    stations[0]->onTriggerEnter(*cab);
    EXPECT_FALSE(jobPanel.activeSelf());
    game().breakJob();
    refreshAll();
    EXPECT_FALSE(jobPanel.activeSelf()) << "nothing happens until the truck drives in again";
    stations[0]->onTriggerExit(*cab);
    stations[0]->onTriggerEnter(*cab);
    EXPECT_TRUE(jobPanel.activeSelf());
}

TEST_F(Stations, TheJobListShowsTheStationsJobsInTheRowsThereAre) {
    GameObject& page = GameObject::create("JobList");
    // The page stays off while its rows are built, so that the list is filled when the page is
    // switched on.
    page.setActive(false);
    TakeJobMenuScript& list = page.addComponent<TakeJobMenuScript>();
    std::vector<JobMenuItem*> rows;
    for (int i = 0; i < 5; ++i) {
        GameObject& row = GameObject::create("Row " + std::to_string(i));
        row.transform().setParent(&page.transform());
        JobMenuItem& item = row.addComponent<JobMenuItem>();
        item.titleText = &GameObject::create("Title").addComponent<ui::Text>();
        item.costRewardText = &GameObject::create("Money").addComponent<ui::Text>();
        list.jobMenuItems.emplace_back(&item);
        rows.push_back(&item);
    }
    // With five rows, 3 jobs leave the last two rows hidden and empty, while 7 jobs fill all five
    // and drop the last two jobs. Going from 3 to 7 also shows that hidden rows come back.
    for (const std::size_t offered : {std::size_t{3}, std::size_t{7}}) {
        stations[0]->jobs.clear();
        for (std::size_t i = 0; i < offered; ++i) {
            JobPositionScript::Job job = jobTo(1, 500, 1500 + static_cast<int>(i));
            job.title = "Haul " + std::to_string(i);
            stations[0]->jobs.push_back(job);
        }
        // Set before the page is switched on, since the list takes its jobs from the current
        // station.
        game().currentJobPosition = stations[0];
        page.setActive(true);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const bool listed = i < offered;
            EXPECT_EQ(rows[i]->gameObject().activeSelf(), listed) << offered << " jobs, row " << i;
            EXPECT_EQ(rows[i]->job.has_value(), listed) << offered << " jobs, row " << i;
            EXPECT_EQ(rows[i]->titleText->text, listed ? "Haul " + std::to_string(i) : "");
            // Cost and reward share one text: row 1 reads 500$/1501$.
            EXPECT_EQ(rows[i]->costRewardText->text, listed ? "500$/" + std::to_string(1500 + i) + "$" : "");
        }
        // Switched off so that the next round activates the page anew and fills it again.
        page.setActive(false);
    }
}

// The refusal and the job's own message go to different lines, so "No Money!" does not overwrite
// the job's hint. With 100 in hand and a cost of 400, the job does not start.
TEST_F(Stations, TakingAJobFromItsRowPutsItsHintUpEvenWhenTheJobIsRefused) {
    JobMenuItem& row = GameObject::create("Row").addComponent<JobMenuItem>();
    JobPositionScript::Job job = jobTo(1, 400);
    job.hintMessage = "Bring the barrels to Station 1";
    row.setupItem(job);
    player().setMoney(100);
    row.startJobEvent();
    EXPECT_FALSE(game().isJobStarted);
    EXPECT_EQ(recordedHint(script.hintText).message(), "No Money!");
    EXPECT_EQ(script.levelHintMessage->text, "Bring the barrels to Station 1");
}

TEST_F(Stations, AJobThatNeedsATrailerIsRefusedFreeOfChargeToATruckWithout) {
    JobPositionScript::Job job = jobTo(2, 400);
    job.needsTrailer = true;
    EXPECT_FALSE(game().startJob(job));
    EXPECT_EQ(player().money(), 50000);
    EXPECT_EQ(recordedHint(script.hintText).message(), "This job needs a trailer!");
    // The same job starts once the flag is cleared, which shows that the missing trailer alone
    // held it back.
    job.needsTrailer = false;
    EXPECT_TRUE(game().startJob(job));
}

} // namespace
} // namespace hb::test
